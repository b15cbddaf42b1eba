#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "support/WindowUser.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

QScreen* screenAt(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio) {
      return screen;
    }
  }
  return nullptr;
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

// Moved to a screen of another pixel ratio, the plot is drawn again at that
// ratio, stale marks included: the same picture as a window that was there
// from the start.
TEST(Screens, APlotMovedToAnotherRatioIsDrawnAgainAtIt) {
  QScreen* first = screenAt(1);
  if (first == nullptr || QGuiApplication::screens().size() < 2) {
    GTEST_SKIP() << "needs screens of several pixel ratios, as the ScreensOfOtherRatios test sets";
  }
  WindowOn moved(*first);
  for (const qreal ratio : {2.0, 1.25, 1.5, 1.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    QScreen* screen = screenAt(ratio);
    ASSERT_NE(screen, nullptr);
    moved.form.move(screen->geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved.form.screen() == screen; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved.plot().bufferDevicePixelRatio() == ratio; }));
    WindowOn there(*screen);
    EXPECT_EQ(moved.plot().picture(), there.plot().picture());
  }
}

}  // namespace
}  // namespace korbelin
