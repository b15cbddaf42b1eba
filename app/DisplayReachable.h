#pragma once

namespace korbelin {

// Whether the window has a display to open on. With a platform named in
// QT_QPA_PLATFORM, the judgement is Qt's and this is true. Otherwise it is
// false only when neither a Wayland compositor at the socket that
// WAYLAND_DISPLAY names nor a local X server at the display that DISPLAY
// names accepts a connection (a display on another host is Qt's to judge):
// Qt would then end the program with a fatal error that speaks of
// reinstalling it.
bool displayReachable();

}  // namespace korbelin
