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

// Tells screen readers that a caption now reads differently than before,
// and keeps its new name for the next announcement.
void announceCaption(QLabel& caption, const QString& before);

// Keeps the new text of a box whose changes readers hear wherever their
// focus is (the force) for the next announcement.
void announceDisplay(DisplayBox& box, const QString& before);

// Keeps a change for the next announcement: "Terrain picture of class 4: ...".
void noteChange(QWidget& control, const QString& change);

// After a handler: tells readers every change kept since the last time, as
// one notification, which they speak wherever their focus is. While the
// window is not shown, or no reader listens, the changes are dropped.
void announceChanges(QWidget& window);

// Where the plot's description comes from: asked when a reader reads the
// plot, and after each change while a reader listens.
void describePlotBy(QtPlotCanvas& plot, std::function<std::string()> describe);

// After a redraw or a change of the building: tells screen readers when the
// plot's description now reads differently.
void plotChanged(QtPlotCanvas& plot);

}  // namespace korbelin
