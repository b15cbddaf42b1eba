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

  // Renders the picture anew at another device pixel ratio, scaled.
  void setDevicePixelRatio(qreal ratio);

  void fill(QRgb colour);
  // An axis-aligned rectangle in logical pixels with its edges on the nearest
  // device pixels, clipped to the picture. False when nothing was covered.
  bool fillRect(double left, double top, double right, double bottom, QRgb colour);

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
