#pragma once

// What the program must do differently on the Qt versions it builds with,
// from 6.4 to 6.8: each entry a small inline function or constant, with why.

#include <QEvent>
#include <QtGlobal>

namespace korbelin {

// Whether an event tells a widget that the device pixel ratio of its window
// may have changed. Qt 6.6 added QEvent::DevicePixelRatioChange, sent on a
// move to a screen of another ratio and on a change of the screen's own
// ratio; before it a widget hears only QEvent::ScreenChangeInternal, on a
// move to another screen. From 6.6 on, a move may no longer repaint a widget
// whose window is already exposed, so the event is the one sure sign.
inline bool announcesPixelRatioChange(QEvent::Type type) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (type == QEvent::DevicePixelRatioChange) {
    return true;
  }
#endif
  return type == QEvent::ScreenChangeInternal;
}

}  // namespace korbelin
