#pragma once

#include <functional>
#include <string>

class QLabel;
class QString;

namespace korbelin {

class QtPlotCanvas;

// Gives the controls of the Korbelin window the accessible interfaces that
// screen readers read: bars with their values in the user's units, captions
// with their text, the displays as read-only text labelled by the captions
// beside them, the plot as a chart, the window as a window. Call before the
// first control is created, so that no other interface is handed out first.
void installAccessibility();

// Tells screen readers that a caption now reads differently than before.
void announceCaption(QLabel& caption, const QString& before);

// Where the plot's description comes from: asked when a reader reads the
// plot, and after each change while a reader listens.
void describePlotBy(QtPlotCanvas& plot, std::function<std::string()> describe);

// After a redraw or a change of the building: tells screen readers when the
// plot's description now reads differently.
void plotChanged(QtPlotCanvas& plot);

}  // namespace korbelin
