/*
 * Hands drawing on to the target surface while following its vertical position in currentY, so
 * that printItems can store each text with the y it was printed at. A call that names an absolute
 * y makes the position known again after a finished line of text has emptied it.
 */
#include "ui/access/PlotTextRecord.h"

namespace korbelin {

void PlotTextRecord::clear() {
  target.clear();
  drawn.clear();
  currentY = 0.0F;
}

void PlotTextRecord::drawLine(float x1, float y1, float x2, float y2) {
  target.drawLine(x1, y1, x2, y2);
  currentY = y2;
}

void PlotTextRecord::drawLineBy(float dx, float dy) {
  target.drawLineBy(dx, dy);
  // A step from an unknown y leaves it unknown.
  if (currentY) {
    *currentY += dy;
  }
}

void PlotTextRecord::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  target.fillBox(x1, y1, x2, y2, colour);
  currentY = y2;
}

void PlotTextRecord::plotPoint(float x, float y, Rgb colour) {
  target.plotPoint(x, y, colour);
  currentY = y;
}

void PlotTextRecord::setPenWidth(int width) { target.setPenWidth(width); }

void PlotTextRecord::setCurrentX(float x) { target.setCurrentX(x); }

void PlotTextRecord::setCurrentY(float y) {
  target.setCurrentY(y);
  currentY = y;
}

void PlotTextRecord::printItems(std::span<const PrintItem> items, bool endsLine) {
  // Takes y before the reset below. After a print that doesn't end its line, the next print
  // becomes a separate entry with the same y.
  Line line{std::string(), currentY};
  for (const PrintItem& item : items) {
    line.text += printItemText(item);
  }
  drawn.push_back(std::move(line));
  target.printItems(items, endsLine);
  if (endsLine) {
    // One text line lower, by the surface's font.
    currentY.reset();
  }
}

float PlotTextRecord::outerWidth() const { return target.outerWidth(); }

float PlotTextRecord::outerHeight() const { return target.outerHeight(); }

}  // namespace korbelin
