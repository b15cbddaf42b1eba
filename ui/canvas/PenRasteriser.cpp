#include "ui/canvas/PenRasteriser.h"

#include <QPen>
#include <algorithm>
#include <utility>

#include "ui/canvas/PlotBuffer.h"
#include "ui/controls/Twips.h"

namespace korbelin {

namespace {

// The device pixels that the pen covers along one axis between a and b, in
// logical pixels, as edges to fill from and to (each rounded down by the
// fill, so the half added here rounds them to the nearest). Across a line
// (a and b the same) it covers the pen's own number of device pixels,
// centred on the line, so that every line of one width is equally wide at
// any ratio; along a line or a box it runs from edge to edge, each on the
// nearest device pixel boundary. across: the pen's width in device pixels.
// Plain arithmetic, no rounding calls.
std::pair<double, double> penCover(double a, double b, int penWidth, int across, double ratio) {
  if (a == b) {
    const double from = a * ratio - across / 2.0 + 0.5;
    return {from, from + across};
  }
  const double half = penWidth / 2.0;
  return {(std::min(a, b) - half) * ratio + 0.5, (std::max(a, b) + half) * ratio + 0.5};
}

}  // namespace

// Thousands of dots a redraw: each end in pixels is worked out once where
// both ends are the same, and the pen's device width once for both axes.
bool fillPenSpan(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2,
                 QRgb colour) {
  const double py1 = twipsToPixels(y1);
  const double py2 = y2 == y1 ? py1 : twipsToPixels(y2);
  const int across = buffer.penDevicePixels(penWidth);
  const double ratio = buffer.ratio();
  const auto [top, bottom] = penCover(py1, py2, penWidth, across, ratio);
  // Most dots of a curve at a large scale lie above the picture.
  if (!buffer.coversRows(top, bottom)) {
    return false;
  }
  const double px1 = twipsToPixels(x1);
  const double px2 = x2 == x1 ? px1 : twipsToPixels(x2);
  const auto [left, right] = penCover(px1, px2, penWidth, across, ratio);
  return buffer.fillDeviceRect(left, top, right, bottom, colour);
}

bool strokeLine(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) {
    return fillPenSpan(buffer, penWidth, x1, y1, x2, y2, foreColour);
  }
  // As wide as a straight line of the same pen.
  const double w = buffer.penDevicePixels(penWidth) / buffer.ratio();
  const double px1 = twipsToPixels(x1);
  const double py1 = twipsToPixels(y1);
  const double px2 = twipsToPixels(x2);
  const double py2 = twipsToPixels(y2);
  const QRectF bounds = QRectF(QPointF(px1, py1), QPointF(px2, py2)).normalized();
  const QRectF area(QPointF(0, 0), QSizeF(buffer.logicalSize()));
  if (!bounds.adjusted(-w, -w, w, w).intersects(area)) {
    return false;
  }
  QPainter& p = buffer.painter();
  p.setPen(QPen(QColor(foreColour), w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(px1, py1), QPointF(px2, py2));
  return true;
}

}  // namespace korbelin
