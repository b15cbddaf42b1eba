#pragma once

#include <QImage>
#include <QWidget>

#include "plot/PlotCanvas.h"
#include "ui/PlotBuffer.h"
#include "ui/PlotClick.h"
#include "ui/TextSprites.h"

namespace korbelin {

// The plot area: a widget whose picture persists in a back buffer at the
// screen's device pixel ratio, drawn in twips through the PlotCanvas
// operations. Everything drawn stays until the next clear, also before the
// window is first shown; each change schedules a repaint of the screen.
class QtPlotCanvas final : public QWidget, public PlotCanvas {
  Q_OBJECT

 public:
  // size: the area's outer size in logical pixels.
  explicit QtPlotCanvas(QSize size, QWidget* parent = nullptr);
  ~QtPlotCanvas() override;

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
  [[nodiscard]] qreal bufferDevicePixelRatio() const { return buffer.ratio(); }
  // The picture as drawn so far (finishes pending drawing first).
  [[nodiscard]] const QImage& picture() { return buffer.picture(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Schedules one repaint for however many changes come before it.
  void changed();
  void changedIf(bool drew) {
    if (drew) {
      changed();
    }
  }

  PlotBuffer buffer;
  TextSprites sprites;
  CanvasCursor cursor;
  PlotClick click;
  bool updatePending = false;
};

}  // namespace korbelin
