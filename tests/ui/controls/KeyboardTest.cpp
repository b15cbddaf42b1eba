#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>
#include <string>

#include "support/WindowDriver.h"
#include "support/WindowUser.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// The five bars in the order the focus goes round them, with the display
// that each one writes.
struct FocusStop {
  const char* bar;
  const char* display;
};
constexpr FocusStop focusOrder[] = {
    {"HScroll2", "Text2"}, {"VScroll1", "Text3"},  {"HScroll1", "Text1"},
    {"VScroll2", "Text9"}, {"HScroll3", "Text10"},
};

// The window as a user meets it: shown, active, driven by keys and clicks
// that go through the window as the desktop sends them.
class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override { openWindow(); }

  void openWindow() {
    form = std::make_unique<Form1>();
    user = std::make_unique<test::WindowUser>(*form);
    ASSERT_TRUE(user->open());
  }
  void tabTo(const char* name) { ASSERT_TRUE(user->tabTo(bar(name))) << "focus on " << focused(); }

  QScrollBar* bar(const char* name) const {
    return form->findChild<QScrollBar*>(QLatin1String(name));
  }
  std::string text(const char* name) const {
    return form->findChild<QLineEdit*>(QLatin1String(name))->text().toStdString();
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { user->press(key, modifiers); }
  [[nodiscard]] static std::string focused() { return test::WindowUser::focused(); }

  std::unique_ptr<Form1> form;
  std::unique_ptr<test::WindowUser> user;
};

TEST_F(KeyboardTest, TabGoesRoundTheBarsInLayoutOrderFromTheVelocity) {
  for (int round = 0; round < 2; ++round) {
    for (const FocusStop& stop : focusOrder) {
      EXPECT_EQ(QApplication::focusWidget(), bar(stop.bar))
          << "expected " << stop.bar << ", focus is on " << focused();
      press(Qt::Key_Tab);
    }
  }
  // Back the other way.
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), bar("HScroll3")) << focused();
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), bar("VScroll2")) << focused();
}

TEST_F(KeyboardTest, AClickOnTheThumbGivesABarTheFocusAndMovesNothing) {
  for (const FocusStop& stop : focusOrder) {
    QScrollBar* target = bar(stop.bar);
    const int before = target->value();
    user->click(*target, test::WindowDriver::pointOf(target, QStyle::SC_ScrollBarSlider));
    EXPECT_EQ(QApplication::focusWidget(), target) << stop.bar << ", focus on " << focused();
    EXPECT_EQ(target->value(), before) << stop.bar;
  }
}

// Every key on every bar, from the positions that start-up leaves: 410
// (20.5 m/s), scale 10, class 3, 75 (7.5 m) and 400 (40 m).
TEST_F(KeyboardTest, KeysMoveEachBarAsItsArrowsAndTrackPoint) {
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_Right, "Right"},        {Qt::Key_Down, "Down"},
      {Qt::Key_Left, "Left"},          {Qt::Key_Up, "Up"},
      {Qt::Key_PageDown, "Page Down"}, {Qt::Key_PageUp, "Page Up"},
      {Qt::Key_Home, "Home"},          {Qt::Key_End, "End"}};
  const struct {
    const char* bar;
    int after[std::size(keys)];  // the position after each key, pressed alone
  } cases[] = {
      {"HScroll2", {411, 411, 409, 409, 430, 390, 0, 1200}},
      {"VScroll1", {11, 11, 9, 9, 11, 9, 1, 20}},
      {"HScroll1", {4, 4, 2, 2, 4, 2, 1, 8}},
      // Drawn with 1000 m at the top: Down lowers the building.
      {"VScroll2", {74, 74, 76, 76, 65, 85, 10000, 0}},
      {"HScroll3", {401, 401, 399, 399, 500, 300, 0, 1000}},
  };
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      openWindow();  // the bars at their start-up positions
      tabTo(c.bar);
      const int start = bar(c.bar)->value();
      press(keys[k].first);
      EXPECT_EQ(bar(c.bar)->value(), c.after[k])
          << c.bar << " from " << start << ", key " << keys[k].second;
    }
  }
}

TEST_F(KeyboardTest, AKeyRunsTheBarsHandler) {
  const std::pair<const char*, const char*> shown[] = {
      {"Text2", "20.55"}, {"Text3", "11"}, {"Text1", "4"}, {"Text9", "7.4"}, {"Text10", "40.1"},
  };
  for (std::size_t i = 0; i < std::size(focusOrder); ++i) {
    press(Qt::Key_Right);
    EXPECT_EQ(text(shown[i].first), shown[i].second) << focusOrder[i].bar;
    press(Qt::Key_Tab);
  }
}

// F5 is the plot's click wherever the focus is: the marks left by lowering
// the building go, and the plot is the one drawn at the start again. The
// focus stays where it was.
TEST_F(KeyboardTest, FFiveRedrawsThePlotWhereverTheFocusIs) {
  QWidget* plot = form->findChild<QWidget*>(QStringLiteral("Picture1"));
  const auto drawn = [plot] { return plot->grab().toImage(); };
  const QImage atStart = drawn();
  for (const FocusStop& stop : focusOrder) {
    tabTo("VScroll2");
    press(Qt::Key_Home);             // 1000 m: every pressure mark
    press(Qt::Key_End);              // 0 m: the marks stay
    user->press(Qt::Key_PageUp, 7);  // back to 7.5 m
    user->press(Qt::Key_Up, 5);
    ASSERT_EQ(bar("VScroll2")->value(), 75);
    ASSERT_NE(drawn(), atStart);
    tabTo(stop.bar);
    press(Qt::Key_F5);
    EXPECT_EQ(drawn(), atStart) << "F5 with the focus on " << stop.bar;
    EXPECT_EQ(QApplication::focusWidget(), bar(stop.bar)) << focused();
  }
}

}  // namespace
}  // namespace korbelin
