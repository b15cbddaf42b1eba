/*
 * Holds the plot's picture in one QImage that direct pixel writes and a QPainter take turns on.
 * The painter stays open between calls to painter(), and whatever replaces, fills or hands out the
 * image ends it first.
 */
#include "ui/canvas/PlotBuffer.h"

#include <algorithm>

namespace korbelin {

PlotBuffer::PlotBuffer(QSize size, qreal ratio) : areaSize(size) { setDevicePixelRatio(ratio); }

PlotBuffer::~PlotBuffer() { finishPainting(); }

void PlotBuffer::setDevicePixelRatio(qreal ratio, bool keepScaled) {
  finishPainting();
  // Sized in device pixels: an area of 400 by 300 at ratio 1.5 gives 600 by 450.
  QImage next(areaSize * ratio, QImage::Format_RGB32);
  next.setDevicePixelRatio(ratio);
  if (image.isNull() || !keepScaled) {
    next.fill(backgroundColour);
  } else {
    // The inner block ends this painter before next is moved from.
    QPainter p(&next);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(areaSize)), image);
  }
  image = std::move(next);
  deviceRatio = ratio;
  width = image.width();
  height = image.height();
}

void PlotBuffer::fill(QRgb colour) {
  finishPainting();
  image.fill(colour);
}

bool PlotBuffer::fillDeviceRect(double x0, double y0, double x1, double y1, QRgb colour) {
  const int left = deviceEdge(x0, width);
  const int right = deviceEdge(x1, width);
  const int top = deviceEdge(y0, height);
  const int bottom = deviceEdge(y1, height);
  // Edges within one pixel, such as 3.2 and 3.9, both become 3 and cover nothing; swapped edges
  // are not put in order.
  if (left >= right || top >= bottom) {
    return false;
  }
  uchar* pixels = bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
    std::fill(row + left, row + right, colour);
  }
  return true;
}

QPainter& PlotBuffer::painter() {
  if (!activePainter) {
    activePainter = std::make_unique<QPainter>(&image);
    activePainter->setRenderHint(QPainter::Antialiasing);
  }
  return *activePainter;
}

void PlotBuffer::finishPainting() { activePainter.reset(); }

uchar* PlotBuffer::bits() {
  if (activePainter) {
    finishPainting();
  }
  return image.bits();
}

const QImage& PlotBuffer::picture() {
  finishPainting();
  return image;
}

}  // namespace korbelin
