// The plot as a person at the mouse sees it: lowering the building erases its
// old box, every change reaches the screen, and only a press and release on
// the plot is a click.

#include <gtest/gtest.h>

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "support/WindowDriver.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/Twips.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

using test::WindowDriver;

class PlotEvents : public testing::Test {
 protected:
  PlotEvents() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QScrollBar* bar(const char* name) { return form.findChild<QScrollBar*>(QLatin1String(name)); }
  QtPlotCanvas* plot() { return form.findChild<QtPlotCanvas*>(QStringLiteral("Picture1")); }
  QImage picture() { return plot()->picture().convertToFormat(QImage::Format_RGB32); }

  // A click of the main button on a part of a bar, as the mouse gives it.
  static void clickPart(QScrollBar* target, QStyle::SubControl part, int times = 1) {
    for (int i = 0; i < times; ++i) {
      QTest::mouseClick(target, Qt::LeftButton, {}, WindowDriver::pointOf(target, part));
    }
  }
  // The building bar's lower arrow: a tenth of a metre lower each.
  void lowerBuilding(int tenths) {
    QScrollBar* height = bar("VScroll2");
    for (int i = 0; i < tenths; ++i) {
      QTest::mouseClick(height, Qt::LeftButton, {},
                        QPoint(height->width() / 2, height->height() - 3));
    }
  }
  // The building bar's track above its thumb: one metre higher each.
  void raiseBuilding(int metres) {
    QScrollBar* height = bar("VScroll2");
    for (int i = 0; i < metres; ++i) {
      const QPoint thumb = WindowDriver::pointOf(height, QStyle::SC_ScrollBarSlider);
      QTest::mouseClick(height, Qt::LeftButton, {}, thumb - QPoint(0, 30));
    }
  }
  void clickThePlot(QPoint at = QPoint(100, 100)) {
    QTest::mouseClick(plot(), Qt::LeftButton, {}, at);
  }

  // What the screen shows of the plot, where no control laid over it hides
  // it (the caption "m/sec" covers its bottom row at the right).
  QImage onScreen() {
    QCoreApplication::processEvents();
    const QPixmap window = form.screen()->grabWindow(form.winId());
    return unhidden(window.copy(plot()->geometry()).toImage());
  }
  // The picture with what other controls hide of the plot painted grey.
  QImage unhidden(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(1);
    QPainter p(&out);
    bool above = false;
    for (QObject* child : form.children()) {
      auto* sibling = qobject_cast<QWidget*>(child);
      if (sibling == plot()) {
        above = true;
      } else if (above && sibling != nullptr && sibling->isVisible()) {
        p.fillRect(sibling->geometry().translated(-plot()->pos()), Qt::gray);
      }
    }
    return out;
  }
  QImage buffered() { return unhidden(picture()); }

  Form1 form;
};

TEST_F(PlotEvents, LoweringTheBuildingLeavesWhiteAboveTheNewBox) {
  ASSERT_EQ(bar("VScroll2")->value(), 75);
  lowerBuilding(40);  // 7.5 m to 3.5 m; the one mark, at d1, stays where it was
  ASSERT_EQ(bar("VScroll2")->value(), 35);
  const QImage lowered = picture();

  // The old box's column, between the new top and the old one.
  const double ratio = lowered.devicePixelRatio();
  const float scale = form.model().plotScale;
  const double ground = 3935.0;
  const int left = static_cast<int>(std::ceil(twipsToPixels(5415 - 400) * ratio)) + 1;
  const int right = lowered.width() - 2;
  const int oldTop = static_cast<int>(std::ceil(twipsToPixels(ground - 7.5 * scale) * ratio)) + 1;
  const int newTop = static_cast<int>(twipsToPixels(ground - 3.5 * scale) * ratio) - 1;
  ASSERT_LT(oldTop, newTop);
  for (int y = oldTop; y < newTop; ++y) {
    for (int x = left; x < right; ++x) {
      ASSERT_EQ(lowered.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
    }
  }
  // And the rest is what a full redraw draws.
  clickThePlot();
  EXPECT_EQ(picture(), lowered);
}

TEST_F(PlotEvents, TheScreenShowsWhatTheBufferHolds) {
  EXPECT_EQ(onScreen(), buffered());
  const QImage atStart = picture();
  clickPart(bar("HScroll2"), QStyle::SC_ScrollBarAddPage, 3);  // 1 m/s faster each
  ASSERT_NE(picture(), atStart);
  EXPECT_EQ(onScreen(), buffered());
  lowerBuilding(5);
  EXPECT_EQ(onScreen(), buffered());
  clickPart(bar("VScroll1"), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(onScreen(), buffered());
}

TEST_F(PlotEvents, OnlyAPressAndReleaseOnThePlotIsAClick) {
  // Marks left from a taller building stay until the next full redraw.
  raiseBuilding(3);  // 10.5 m: a mark at 10 m
  ASSERT_EQ(bar("VScroll2")->value(), 105);
  lowerBuilding(10);  // 9.5 m
  const QImage withOldMarks = picture();

  const struct {
    const char* name;
    QPoint release;
  } outside[] = {
      {"left of the plot", QPoint(-5, 100)},
      {"above it", QPoint(100, -5)},
      {"right of it", QPoint(plot()->width() + 5, 100)},
      {"below it", QPoint(100, plot()->height() + 5)},
  };
  for (const auto& c : outside) {
    QTest::mousePress(plot(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(plot(), c.release);
    QTest::mouseRelease(plot(), Qt::LeftButton, {}, c.release);
    EXPECT_EQ(picture(), withOldMarks) << "released " << c.name;
  }
  QTest::mouseClick(plot(), Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_EQ(picture(), withOldMarks) << "the other button";

  clickThePlot(QPoint(plot()->width() - 1, plot()->height() - 1));
  EXPECT_NE(picture(), withOldMarks);
}

}  // namespace
}  // namespace korbelin
