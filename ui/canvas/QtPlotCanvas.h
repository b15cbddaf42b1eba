#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/PlotCanvas.h"
#include "ui/canvas/PlotBuffer.h"
#include "ui/canvas/PlotClick.h"
#include "ui/canvas/TextSprites.h"

namespace korbelin {

// The plot area: a widget whose picture persists in a back buffer at the
// screen's device pixel ratio, drawn in twips through the PlotCanvas
// operations. Everything drawn stays until the next clear, also before the
// window is first shown; each change schedules a repaint of the screen.
// What was drawn since the last clear is kept as a list of marks, so that
// when the window comes to a screen of another pixel ratio the picture is
// drawn again, sharp, at that ratio: stale marks included.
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

  // Draws the picture anew at another device pixel ratio, as the paint after
  // a move to another screen does.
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

  // One thing drawn since the last clear: a line or a filled pen span
  // between two points in twips, or a printed item at a point.
  struct Mark {
    enum class Kind : std::uint8_t { line, span, number, text };
    Kind kind;
    std::uint8_t penWidth;
    QRgb colour;
    float x1, y1, x2, y2;
    double number;       // of a printed number
    std::uint32_t text;  // of a printed text: its index in markTexts
  };
  // Draws one mark onto the buffer; whether it touched the picture.
  bool draw(const Mark& mark);
  // Keeps a mark that touched the picture, while the list is within bounds.
  void keep(const Mark& mark);
  // Keeps a printed item that touched the picture, at its place in twips.
  void keepPrinted(const PrintItem& item, float x, float y);
  void drawAgainAt(qreal ratio);

  // What a pathological run without a clear may keep; beyond it, a change of
  // ratio scales the picture instead.
  static constexpr std::size_t mostMarks = std::size_t{1} << 18;

  PlotBuffer buffer;
  std::vector<Mark> marks;
  std::vector<std::string> markTexts;
  bool marksComplete = true;
  TextSprites sprites;
  CanvasCursor cursor;
  PlotClick click;
  bool updatePending = false;
};

}  // namespace korbelin
