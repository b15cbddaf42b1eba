#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "plot/DisplayList.h"
#include "plot/PlotCanvas.h"
#include "ui/canvas/PlotBuffer.h"
#include "ui/canvas/PlotClick.h"
#include "ui/canvas/TextSprites.h"

namespace korbelin {

// The plot area: a widget whose picture persists in a back buffer at the
// screen's device pixel ratio, drawn in twips through the PlotCanvas
// operations. Everything drawn stays until the next clear, also before the
// window is first shown; each change schedules a repaint of the screen.
// What was drawn since the last clear is kept in the plot's display list, so
// that when the window comes to a screen of another pixel ratio, or its
// screen changes ratio, the picture is drawn again, sharp, at that ratio:
// stale marks included.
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
  void printPressureMark(std::span<const PrintItem> items, const PressureMark& mark) override;
  [[nodiscard]] float outerWidth() const override;
  [[nodiscard]] float outerHeight() const override;

  // What the plot shows since the last clear.
  [[nodiscard]] const DisplayList& displayList() const { return drawn; }

  // Draws the picture anew at another device pixel ratio, as a move to a
  // screen of that ratio does.
  void setBufferDevicePixelRatio(qreal ratio);
  [[nodiscard]] qreal bufferDevicePixelRatio() const { return buffer.ratio(); }
  // The picture as drawn so far (finishes pending drawing first).
  [[nodiscard]] const QImage& picture() { return buffer.picture(); }

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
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

  // Runs drawing that may go through Qt, and hands back to the plot's
  // arithmetic in a clean vector state (VectorState.h): the one boundary
  // where the canvas leaves Qt's drawing.
  template <class Drawing>
  void throughQt(Drawing&& drawing);
  // Draws one mark onto the buffer; whether it touched the picture.
  bool draw(const DisplayList::Mark& mark);
  // Prints one line of text, which stands for the pressure mark if there is one.
  void printLine(std::span<const PrintItem> items, bool endsLine, const PressureMark* pressure);
  void drawAgainAt(qreal ratio);
  // Draws the picture again if the window's ratio is no longer the buffer's.
  void followRatio();
  // Follows the window's moves between screens and its screen's changes of
  // ratio, from the window's first showing.
  void watchWindow();
  void watchScreen(QScreen* screen);

  PlotBuffer buffer;
  DisplayList drawn;
  TextSprites sprites;
  CanvasCursor cursor;
  PlotClick click;
  bool updatePending = false;
  QPointer<QWindow> watchedWindow;
  QMetaObject::Connection windowScreen;
  QMetaObject::Connection screenDpi[3];
};

}  // namespace korbelin
