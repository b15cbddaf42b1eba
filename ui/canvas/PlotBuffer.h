#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <memory>

namespace korbelin {

// What clear fills with; the building box is erased in the same white.
inline constexpr QRgb backgroundColour = 0xFFFFFFFF;
// Lines and texts.
inline constexpr QRgb foreColour = 0xFF000000;

// The plot's persistent picture: an opaque image at a device pixel ratio,
// written either pixel by pixel or through a painter that is opened on first
// use and closed before the next direct write.
class PlotBuffer {
 public:
  // size: the area's size in logical pixels.
  PlotBuffer(QSize size, qreal ratio);
  ~PlotBuffer();
  PlotBuffer(const PlotBuffer&) = delete;
  PlotBuffer& operator=(const PlotBuffer&) = delete;

  // Makes the picture anew at another device pixel ratio: blank, or, with
  // keepScaled, the old picture scaled.
  void setDevicePixelRatio(qreal ratio, bool keepScaled = false);

  void fill(QRgb colour);
  // The device pixels from x0 up to x1 and from y0 up to y1, each edge
  // rounded down to a whole pixel, clipped to the picture; coordinates may
  // be anything, NaN included. False when nothing was covered.
  bool fillDeviceRect(double x0, double y0, double x1, double y1, QRgb colour);
  // Whether a block from y0 up to y1, rounded and clipped as fillDeviceRect
  // does, covers any row of the picture: a dot above or below the picture
  // is passed over before any work on its columns.
  [[nodiscard]] bool coversRows(double y0, double y1) const {
    return deviceEdge(y0, height) < deviceEdge(y1, height);
  }
  // How many device pixels a pen of a width in pixels covers across a line:
  // the same for every line of that width, at least one.
  [[nodiscard]] int penDevicePixels(int penWidth) const {
    const int pixels = static_cast<int>(penWidth * deviceRatio + 0.5);
    return pixels > 1 ? pixels : 1;
  }

  QPainter& painter();
  void finishPainting();
  // For writing pixels directly: closes the painter first.
  [[nodiscard]] uchar* bits();
  [[nodiscard]] qsizetype bytesPerLine() const { return image.bytesPerLine(); }

  // The picture as drawn so far (finishes pending painting first).
  [[nodiscard]] const QImage& picture();

  [[nodiscard]] QSize logicalSize() const { return areaSize; }
  [[nodiscard]] double ratio() const { return deviceRatio; }
  [[nodiscard]] int deviceWidth() const { return width; }
  [[nodiscard]] int deviceHeight() const { return height; }

 private:
  // An edge rounded down, within 0 to limit; NaN lands on 0. Below 0 the
  // cut towards 0 does no harm: that part is clipped away either way.
  static int deviceEdge(double v, int limit) {
    if (!(v > 0)) {
      return 0;
    }
    return v < limit ? static_cast<int>(v) : limit;
  }

  QSize areaSize;
  QImage image;
  // The ratio and size in device pixels, kept at hand for the thousands of
  // dots of a redraw.
  double deviceRatio = 1.0;
  int width = 0;
  int height = 0;
  std::unique_ptr<QPainter> activePainter;
};

}  // namespace korbelin
