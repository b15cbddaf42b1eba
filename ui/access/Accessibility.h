#pragma once

#include <functional>
#include <string>

class QLabel;
class QString;
class QWidget;

namespace korbelin {

class DisplayBox;
class QtPlotCanvas;

// Gives the controls of the Korbelin window the accessible interfaces that
// screen readers read: bars with their values in the user's units, captions
// with their text, the displays as read-only text labelled by the captions
// beside them, the plot as a chart, the window as a window. Call before the
// first control is created, so that no other interface is handed out first.
void installAccessibility();

// What readers are told of a change, kept until the moves settle: once no
// handler has run for settleTime, the window tells readers, once each, what
// changed since the last time (a box's new number, the plot's new
// description), and speaks the changes kept as one notification, which
// readers speak wherever their focus is: the final state of a burst of
// moves, however quick. While the window is not shown, or no reader
// listens, nothing is kept.
inline constexpr int settleTime = 250;  // milliseconds

// Keeps a caption's change for the next announcement, by its new name
// ("Beaufort force: 6 strong breeze"). Qt tells readers of the new name.
void announceCaption(QLabel& caption, const QString& before);

// Keeps a box's change, told once the moves settle; the new number of a box
// whose changes readers hear wherever their focus is (the force) goes into
// the next announcement.
void announceDisplay(DisplayBox& box, const QString& before);

// Keeps a change for the next announcement: "Terrain picture of class 4: ...".
// A later change of the same control takes its place.
void noteChange(QWidget& control, const QString& change);

// After a handler: the moves settle settleTime from now, unless another
// handler runs first.
void announceChanges(QWidget& window);

// Whether the window has changes still to tell readers.
bool hasChangesToTell(const QWidget& window);

// Where the plot's description comes from: asked when a reader reads the
// plot, and once the moves settle while a reader listens.
void describePlotBy(QtPlotCanvas& plot, std::function<std::string()> describe);

// After a redraw or a change of the building: once the moves settle, readers
// are told when the plot's description now reads differently.
void plotChanged(QtPlotCanvas& plot);

}  // namespace korbelin
