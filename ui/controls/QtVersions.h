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

// Qt 6.8 added the announcement event (QAccessibleAnnouncementEvent),
// which the AT-SPI bridge passes on as an announcement carrying its own
// text; before it, an announcement can only be a notification object whose
// name readers read when they come to handle its showing.
#define KORBELIN_QT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// Qt 6.8 added the attributes of an accessible object
// (QAccessibleAttributesInterface), which the AT-SPI bridge passes on as
// object attributes: a value's text as shown goes to readers there
// ("valuetext", which Orca speaks for the value). Neither Qt 6.4 nor 6.8
// serves AT-SPI's own text of a value (Value.Text).
#define KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

}  // namespace korbelin
