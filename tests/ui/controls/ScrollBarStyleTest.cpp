#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>

#include "support/DarkScheme.h"
#include "support/WindowDriver.h"
#include "support/WindowUser.h"
#include "ui/controls/Contrast.h"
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

// The window as it shows, pixel for pixel.
QImage shown(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of a control that shows in its window: its rectangle less the
// controls laid over it.
QRect shownPart(const QWidget& control) {
  QRegion part(control.geometry());
  const QObjectList& siblings = control.parentWidget()->children();
  for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
    if (const auto* over = qobject_cast<const QWidget*>(siblings[i])) {
      part -= over->geometry();
    }
  }
  return part.boundingRect();
}

// The least contrast, pixel by pixel, between two pictures of the same
// place over a band two pixels deep round a rectangle.
double leastContrastRound(const QImage& a, const QImage& b, QRect r) {
  double least = 21;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (QRect(r.adjusted(2, 2, -2, -2)).contains(x, y)) {
        continue;
      }
      least = std::min(least, contrastRatio(a.pixelColor(x, y), b.pixelColor(x, y)));
    }
  }
  return least;
}

// The colour schemes the window is tried in: as the style starts it, and a
// dark one switched to while the program runs.
struct Scheme {
  const char* name;
  bool dark;
};
constexpr Scheme schemes[] = {{"as started", false}, {"dark, switched to", true}};

void switchTo(const Scheme& scheme, const QPalette& started) {
  QApplication::setPalette(scheme.dark ? test::darkScheme() : started);
  QCoreApplication::processEvents();  // the window learns of it through its events
}

// The bar with the focus wears a frame two pixels deep round what shows of
// it, each pixel of which stands out by 3:1 from the same pixel once Tab
// has moved the focus on, as WCAG 2.2 measures a focus indicator.
TEST_P(ScrollBarStyleTest, TheFocusFrameStandsOutByThreeToOne) {
  const QPalette started = QApplication::palette();
  for (const Scheme& scheme : schemes) {
    switchTo(scheme, started);
    for (const char* name : barNames) {
      ASSERT_EQ(QApplication::focusWidget(), bar(name)) << test::WindowUser::focused();
      const QImage focused = shown(*form);
      user->press(Qt::Key_Tab);
      const double least = leastContrastRound(focused, shown(*form), shownPart(*bar(name)));
      EXPECT_GE(least, 3.0) << name << " in the scheme " << scheme.name;
    }
  }
  switchTo(schemes[0], started);
}

// The thumb stands out from its track by 3:1, by its face or by its edge:
// the same pixels with the thumb on them and with it moved away.
TEST_P(ScrollBarStyleTest, TheThumbStandsOutFromItsTrackByThreeToOne) {
  const QPalette started = QApplication::palette();
  QScrollBar* velocity = bar("HScroll2");
  for (const Scheme& scheme : schemes) {
    switchTo(scheme, started);
    velocity->setValue(410);
    const QImage here = velocity->grab().toImage().convertToFormat(QImage::Format_RGB32);
    user->press(Qt::Key_End);
    const QImage away = velocity->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the thumb was, away from the arrows, the ends and the frame.
    QRect thumb;
    for (int y = 3; y < here.height() - 4; ++y) {
      for (int x = here.width() / 5; x < 3 * here.width() / 5; ++x) {
        if (here.pixel(x, y) != away.pixel(x, y)) {
          thumb |= QRect(x, y, 1, 1);
        }
      }
    }
    ASSERT_FALSE(thumb.isEmpty()) << scheme.name;
    const int y = thumb.center().y();
    double strongest =
        contrastRatio(here.pixelColor(thumb.center()), away.pixelColor(thumb.center()));
    for (int k = 0; k < 2; ++k) {
      strongest = std::max({strongest,
                            contrastRatio(here.pixelColor(thumb.left() + k, y),
                                          here.pixelColor(thumb.left() - 1, y)),
                            contrastRatio(here.pixelColor(thumb.right() - k, y),
                                          here.pixelColor(thumb.right() + 1, y))});
    }
    EXPECT_GE(strongest, 3.0) << "in the scheme " << scheme.name;
  }
  switchTo(schemes[0], started);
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
