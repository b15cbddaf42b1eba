#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "support/WindowDriver.h"
#include "support/WindowUser.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

constexpr const char* barNames[] = {"HScroll2", "VScroll1", "HScroll1", "VScroll2", "HScroll3"};

// The window under each style installed here, as the desktop would set it
// for the application: Fusion and Windows always, Adwaita where
// adwaita-qt6 is installed.
class ScrollBarStyleTest : public testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    previousStyle = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(GetParam()));
    form = std::make_unique<Form1>();
    user = std::make_unique<test::WindowUser>(*form);
    ASSERT_TRUE(user->open());
  }
  void TearDown() override {
    form.reset();
    QApplication::setStyle(QStyleFactory::create(previousStyle));
  }

  QScrollBar* bar(const char* name) const {
    return form->findChild<QScrollBar*>(QLatin1String(name));
  }
  std::unique_ptr<Form1> form;
  std::unique_ptr<test::WindowUser> user;
  QString previousStyle;
};

TEST_P(ScrollBarStyleTest, EveryBarHasArrowsThatStepByOne) {
  for (const char* name : barNames) {
    QScrollBar* target = bar(name);
    for (const auto part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
      EXPECT_FALSE(test::WindowDriver::pointOf(target, part).isNull()) << name;
    }
  }
  // The last pixels of the velocity bar: its right arrow, 0.05 m/s.
  QScrollBar* velocity = bar("HScroll2");
  user->click(*velocity, QPoint(velocity->width() - 3, velocity->height() / 2));
  EXPECT_EQ(velocity->value(), 411);
  user->click(*velocity, QPoint(2, velocity->height() / 2));
  EXPECT_EQ(velocity->value(), 410);
}

TEST_P(ScrollBarStyleTest, EverythingButTheBarsKeepsTheDesktopsStyle) {
  for (const char* name : {"Label2", "Label22", "Text2", "Text11", "Image1", "Picture1"}) {
    const auto* control = form->findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->style(), QApplication::style()) << name;
  }
}

// A frame in the highlight colour round the whole bar with the focus, and
// none round the others.
TEST_P(ScrollBarStyleTest, TheBarWithTheFocusIsFramed) {
  const auto framed = [](QScrollBar* target) {
    const QImage image = target->grab().toImage();
    const QColor highlight = target->palette().color(QPalette::Active, QPalette::Highlight);
    for (int x = 0; x < image.width(); ++x) {
      for (const int y : {0, 1, image.height() - 2, image.height() - 1}) {
        if (image.pixelColor(x, y) != highlight) {
          return false;
        }
      }
    }
    for (int y = 0; y < image.height(); ++y) {
      for (const int x : {0, 1, image.width() - 2, image.width() - 1}) {
        if (image.pixelColor(x, y) != highlight) {
          return false;
        }
      }
    }
    return true;
  };
  for (const char* focused : barNames) {
    for (const char* name : barNames) {
      EXPECT_EQ(framed(bar(name)), name == focused) << name << " with the focus on " << focused;
    }
    user->press(Qt::Key_Tab);
  }
}

// The suite runs where a style without arrow buttons is installed (Debian's
// adwaita-qt6, which the quick start installs), so the bars' own style is
// put to the test.
TEST(InstalledStyles, IncludeOneWithoutArrowButtons) {
  bool found = false;
  for (const QString& key : QStyleFactory::keys()) {
    const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
    QScrollBar probe(Qt::Horizontal);
    probe.setStyle(style.get());
    probe.resize(200, 25);
    found = found || test::WindowDriver::pointOf(&probe, QStyle::SC_ScrollBarAddLine).isNull();
  }
  EXPECT_TRUE(found) << "installed: "
                     << QStyleFactory::keys().join(QLatin1String(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(InstalledStyles, ScrollBarStyleTest,
                         testing::ValuesIn(QStyleFactory::keys().toVector()),
                         [](const testing::TestParamInfo<QString>& style) {
                           QString name = style.param;
                           name.remove(QLatin1Char('-'));
                           return name.toStdString();
                         });

}  // namespace
}  // namespace korbelin
