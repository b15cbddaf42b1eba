/*
 * Keeps the plot's image and switches between two ways of writing it: directly into the pixels, or
 * through a painter that stays open across calls. Every direct access, resize or read closes that
 * painter first, so the two never overlap.
 */
#include "ui/PlotBuffer.h"

#include <algorithm>

namespace korbelin {

PlotBuffer::PlotBuffer(QSize size, qreal ratio) : areaSize(size) { setDevicePixelRatio(ratio); }

PlotBuffer::~PlotBuffer() { finishPainting(); }

void PlotBuffer::setDevicePixelRatio(qreal ratio) {
  finishPainting();
  // The size is rounded to whole device pixels: 361 by 289 at 1.25 gives 451 by 361.
  QImage next(areaSize * ratio, QImage::Format_RGB32);
  next.setDevicePixelRatio(ratio);
  if (image.isNull()) {
    next.fill(backgroundColour);
  } else {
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

bool PlotBuffer::fillRect(double left, double top, double right, double bottom, QRgb colour) {
  // The nearest device pixel edge within 0 to limit; NaN lands on 0.
  const auto edge = [ratio = deviceRatio](double v, int limit) {
    // Adding a half and truncating rounds to the nearest edge. From 9.5 to 10.5 is one pixel at
    // ratio 1 (10 to 11) and two at ratio 1.5 (14 to 16).
    const double at = v * ratio + 0.5;
    if (!(at > 0)) {
      return 0;
    }
    // Compared before the cast, since converting a double too large for int is undefined.
    return at < limit ? static_cast<int>(at) : limit;
  };
  const int x0 = edge(left, width);
  const int x1 = edge(right, width);
  const int y0 = edge(top, height);
  const int y1 = edge(bottom, height);
  if (x0 >= x1 || y0 >= y1) {
    return false;
  }
  uchar* pixels = bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
    std::fill(row + x0, row + x1, colour);
  }
  return true;
}

// The reference holds only until the painter is next closed, so fetch it anew for each drawing.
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
