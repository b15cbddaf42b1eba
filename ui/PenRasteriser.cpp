/*
 * Draws with a pen of a given width into a PlotBuffer, taking twips and converting to logical
 * pixels. Points, boxes and straight lines are filled as rectangles with sharp edges, and only
 * slanted lines go through the antialiasing painter. Both functions return whether a repaint is
 * worthwhile.
 */
#include "ui/PenRasteriser.h"

#include <QPen>
#include <algorithm>

#include "ui/PlotBuffer.h"
#include "ui/Twips.h"

namespace korbelin {

bool fillPenSpan(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2,
                 QRgb colour) {
  const double half = penWidth / 2.0;
  const double px1 = twipsToPixels(x1);
  const double py1 = twipsToPixels(y1);
  const double px2 = twipsToPixels(x2);
  const double py2 = twipsToPixels(y2);
  // Half a pen is added on every side, so ends reach past their points: width 2 from 10 to 20
  // pixels covers 9 to 21.
  return buffer.fillRect(std::min(px1, px2) - half, std::min(py1, py2) - half,
                         std::max(px1, px2) + half, std::max(py1, py2) + half, colour);
}

bool strokeLine(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) {
    return fillPenSpan(buffer, penWidth, x1, y1, x2, y2, foreColour);
  }
  const double w = penWidth;
  const double px1 = twipsToPixels(x1);
  const double py1 = twipsToPixels(y1);
  const double px2 = twipsToPixels(x2);
  const double py2 = twipsToPixels(y2);
  const QRectF bounds = QRectF(QPointF(px1, py1), QPointF(px2, py2)).normalized();
  const QRectF area(QPointF(0, 0), QSizeF(buffer.logicalSize()));
  // A coarse test with a full pen width of margin, so true may also come back for a line that only
  // passes near a corner.
  if (!bounds.adjusted(-w, -w, w, w).intersects(area)) {
    return false;
  }
  QPainter& p = buffer.painter();
  p.setPen(QPen(QColor(foreColour), w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(px1, py1), QPointF(px2, py2));
  return true;
}

}  // namespace korbelin
