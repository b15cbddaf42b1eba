#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "support/Screens.h"
#include "support/WindowUser.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

using test::screenOfRatio;

bool severalRatios() { return screenOfRatio(1) != nullptr && screenOfRatio(2) != nullptr; }

// Moves a window onto a screen; whether it got there.
bool moveTo(QWidget& window, QScreen& screen) {
  window.move(screen.geometry().topLeft() + QPoint(40, 40));
  return QTest::qWaitFor([&] { return window.screen() == &screen; });
}

// A window opened on a screen, where the user raises the building to 1000 m
// and takes it down to nothing again: the plot keeps the pressure marks of
// the tall building.
struct WindowOn {
  explicit WindowOn(QScreen& screen) : user(form) {
    form.move(screen.geometry().topLeft() + QPoint(40, 40));
    EXPECT_TRUE(user.open());
    EXPECT_EQ(form.screen(), &screen);
    EXPECT_TRUE(user.tabTo(form.findChild<QScrollBar*>(QStringLiteral("VScroll2"))));
    user.press(Qt::Key_Home);
    user.press(Qt::Key_End);
  }
  QtPlotCanvas& plot() { return *form.findChild<QtPlotCanvas*>(QStringLiteral("Picture1")); }

  Form1 form;
  test::WindowUser user;
};

// What the plot shows on the screen, in device pixels.
QImage shown(QWidget& plot) { return plot.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Moved to a screen of another pixel ratio, the plot is drawn again at that
// ratio, stale marks included: it shows the same picture as a window that
// was there from the start.
TEST(Screens, APlotMovedToAnotherRatioIsDrawnAgainAtIt) {
  if (!severalRatios()) {
    GTEST_SKIP() << "needs screens of several pixel ratios, as the ScreensOfOtherRatios test sets";
  }
  WindowOn moved(*screenOfRatio(1));
  for (const qreal ratio : {2.0, 1.25, 1.5, 1.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    QScreen* screen = screenOfRatio(ratio);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(moveTo(moved.form, *screen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved.plot().bufferDevicePixelRatio() == ratio; }));
    WindowOn there(*screen);
    EXPECT_EQ(moved.plot().picture(), there.plot().picture());
    EXPECT_EQ(shown(moved.plot()), shown(there.plot()));
  }
}

// Qt's signs of a new ratio are followed as they come, without waiting for
// a repaint, which a platform need not send to a window that stays exposed.
TEST(Screens, APlotFollowsANewRatioWithoutARepaint) {
  if (!severalRatios()) {
    GTEST_SKIP() << "needs screens of several pixel ratios, as the ScreensOfOtherRatios test sets";
  }
  QWidget window;
  window.setFixedSize(400, 320);
  QtPlotCanvas plot(QSize(361, 289), &window);
  window.move(screenOfRatio(1)->geometry().topLeft() + QPoint(40, 40));
  test::WindowUser user(window);
  ASSERT_TRUE(user.open());
  window.setUpdatesEnabled(false);
  for (const qreal ratio : {2.0, 1.5, 1.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    ASSERT_TRUE(moveTo(window, *screenOfRatio(ratio)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return plot.bufferDevicePixelRatio() == ratio; }, 1000));
  }
}

// The device pixels of one row of what the plot shows that are not white.
std::vector<QRgb> inkAcross(const QImage& image, int row) {
  std::vector<QRgb> ink;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, row) != 0xFFFFFFFF) {
      ink.push_back(image.pixel(x, row));
    }
  }
  return ink;
}

// On a screen of ratio 2 the plot shows its whole area in twice as many
// device pixels each way, sharp: a line one pixel wide covers exactly two
// device pixels, black, with nothing grey beside it; so does one drawn
// before the window came there, where there is a screen of ratio 1 to come
// from. Also on a real desktop (PlotOnAScaledWaylandOutput).
TEST(Screens, OnARatio2ScreenThePlotShowsSharpDevicePixels) {
  if (screenOfRatio(2) == nullptr) {
    GTEST_SKIP() << "needs a screen of ratio 2, as the ScreensOfOtherRatios test sets";
  }
  for (const bool movedThere : {false, true}) {
    SCOPED_TRACE(movedThere ? "moved there" : "opened there");
    if (movedThere && screenOfRatio(1) == nullptr) {
      continue;
    }
    QWidget window;
    window.setFixedSize(400, 320);
    QtPlotCanvas plot(QSize(361, 289), &window);
    window.move(screenOfRatio(movedThere ? 1 : 2)->geometry().topLeft() + QPoint(40, 40));
    test::WindowUser user(window);
    ASSERT_TRUE(user.open());
    plot.clear();
    plot.drawLine(1500, 0, 1500, 4335);  // 100 px from the left edge
    if (movedThere) {
      ASSERT_TRUE(moveTo(window, *screenOfRatio(2)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return plot.devicePixelRatio() == 2; }));
    QTest::qWait(20);  // whatever Qt still has to tell the plot
    const QImage image = shown(plot);
    EXPECT_EQ(image.size(), QSize(722, 578));
    const std::vector<QRgb> ink = inkAcross(image, 300);
    EXPECT_EQ(ink, std::vector<QRgb>(2, 0xFF000000));
  }
}

}  // namespace
}  // namespace korbelin
