#pragma once

// What the program must do differently on the Qt versions it builds with,
// from 6.4 to 6.8: each entry a small inline function or constant, with why.

#include <QEvent>
#include <QtGlobal>

namespace korbelin {

// Whether an event tells a widget that the device pixel ratio of its window
// may have changed. Qt 6.6 added QEvent::DevicePixelRatioChange, sent to the
// widgets of a window whose ratio changed, on a move to a screen of another
// ratio or a change of the screen's own, and sent before the window's change
// of screen is told; Qt 6.4 and 6.5 tell a widget only of the move, by
// QEvent::ScreenChangeInternal, with the new ratio already in force.
inline bool announcesPixelRatioChange(QEvent::Type type) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (type == QEvent::DevicePixelRatioChange) {
    return true;
  }
#endif
  return type == QEvent::ScreenChangeInternal;
}

}  // namespace korbelin
