#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>

#include "plot/PlotCanvas.h"

namespace korbelin {

// The plot area: a widget whose picture persists in a back buffer at the
// screen's device pixel ratio, drawn in twips through the PlotCanvas
// operations. Everything drawn stays until the next clear, also before the
// window is first shown.
class QtPlotCanvas final : public QWidget, public PlotCanvas {
  Q_OBJECT

 public:
  // size: the area's outer size in logical pixels.
  explicit QtPlotCanvas(QSize size, QWidget* parent = nullptr);
  ~QtPlotCanvas() override;

  // Twips per logical pixel: 1440 twips to the inch at 96 pixels to the inch.
  static constexpr double twipsPerPixel = 15.0;

  void clear() override;
  void drawLine(float x1, float y1, float x2, float y2) override;
  void drawLineBy(float dx, float dy) override;
  void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  void plotPoint(float x, float y, Rgb colour) override;
  void setPenWidth(int width) override;
  void setCurrentX(float x) override;
  void setCurrentY(float y) override;
  void printItems(std::span<const PrintItem> items, bool endsLine) override;
  [[nodiscard]] float outerWidth() const override;
  [[nodiscard]] float outerHeight() const override;

  // Renders the back buffer anew at another device pixel ratio; the picture
  // is kept, scaled.
  void setBufferDevicePixelRatio(qreal ratio);
  [[nodiscard]] qreal bufferDevicePixelRatio() const { return buffer.devicePixelRatio(); }
  // The picture as drawn so far (finishes pending drawing first).
  [[nodiscard]] const QImage& picture();

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPainter& painter();
  void finishPainting();
  void changed();
  void strokeLine(double x1, double y1, double x2, double y2);
  void fillDeviceRect(double left, double top, double right, double bottom, QRgb colour);
  void fillPenSpan(double x1, double y1, double x2, double y2, QRgb colour);
  void darkenWith(const QImage& sprite, double x, double y);

  // A text drawn once in the fore colour on white, at the buffer's device
  // pixel ratio, with its advance in twips.
  // The image is rendered the first time the text lands in view.
  struct TextSprite {
    QString text;
    float advance = 0.0F;
    QImage image;
  };
  TextSprite& textSprite(const PrintItem& item);
  TextSprite measureText(const std::string& text) const;
  void renderText(TextSprite& sprite) const;

  QImage buffer;
  // The buffer's pixel ratio and size in device pixels, kept at hand for
  // the thousands of dots of a redraw.
  double deviceRatio = 1.0;
  int deviceWidth = 0;
  int deviceHeight = 0;
  std::unique_ptr<QPainter> activePainter;
  CanvasCursor cursor;
  QFont textFont;
  double textLineHeight = 0.0;  // twips
  std::unordered_map<double, TextSprite> numberSprites;
  std::unordered_map<std::string, TextSprite> textSprites;
  bool pressed = false;
  bool updatePending = false;
};

}  // namespace korbelin
