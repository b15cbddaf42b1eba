#pragma once

#include <QRgb>

namespace korbelin {

class PlotBuffer;

// Lines, dots and boxes in twips, drawn onto the buffer with a pen width in
// pixels. Each returns whether it touched the picture.

// The block that the pen covers between two points, ends included: a dot, a
// horizontal or vertical line, or a box with its outline. Across a line,
// every line of one pen width covers the same number of device pixels,
// also at fractional ratios.
bool fillPenSpan(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2,
                 QRgb colour);

// A line in the fore colour. Level lines, ticks and axes are horizontal or
// vertical and become exact pixel blocks with square ends; the rest is
// stroked smoothly.
bool strokeLine(PlotBuffer& buffer, int penWidth, double x1, double y1, double x2, double y2);

}  // namespace korbelin
