/*
 * Drives a real Form1 through its scroll bars, mouse, keys and wheel, and checks what it then
 * displays. The fixture builds a fresh window for each test and finds the controls by object name,
 * so nothing carries over from one test to the next. Moving a bar with setValue updates the
 * displays before the call returns, so a test can read texts or grab the plot on the next line.
 * The tests that send mouse events call showWindow first. Plot images are compared with ones
 * grabbed earlier from the same window, not with stored pictures.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "support/WindowDriver.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/pictures/TerrainPicture.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// A window built as the program builds it, with one-line access to its
// controls by their layout names.
class Form1Test : public testing::Test {
 protected:
  Form1Test() : form(std::make_unique<Form1>()) {}

  // Finds a control by object name and type; a control of another type under that name counts as
  // missing. The failure is recorded with ADD_FAILURE because the ASSERT macros work only in
  // functions that return void, so the caller still receives the null pointer.
  template <class T>
  T* control(const char* name) const {
    auto* widget = form->findChild<T*>(QLatin1String(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
    }
    return widget;
  }
  QScrollBar* bar(const char* name) const { return control<QScrollBar>(name); }
  // Values are shown in line edits and in labels alike. The line edit is tried first and quietly,
  // so that a label's name records no failure; the second lookup is the one that reports a missing
  // name.
  std::string text(const char* name) const {
    if (auto* box = form->findChild<QLineEdit*>(QLatin1String(name))) {
      return box->text().toStdString();
    }
    return control<QLabel>(name)->text().toStdString();
  }
  // grab renders the widget into a pixmap itself, so this works on a window that was never shown.
  QImage plot() const { return control<QWidget>("Picture1")->grab().toImage(); }
  // QImage equality also takes the format into account, so the picture is brought to RGB32, as is
  // the picture it is compared with.
  QImage terrain() const {
    return control<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void showWindow() {
    form->show();
    // A failed wait ends only this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  std::unique_ptr<Form1> form;
};

TEST_F(Form1Test, StartsWithTheDefaultsShownAndThePlotDrawn) {
  // The texts are compared as strings, so the number format is checked too: a whole number stands
  // without decimals, as in "5".
  const std::pair<const char*, const char*> shown[] = {
      {"Text3", "10"},    {"Text1", "3"},     {"Text2", "20.5"},
      {"Text9", "7.5"},   {"Text10", "40"},   {"Label24", "7 moderate gale"},
      {"Text4", "13.51"}, {"Text5", "12.72"}, {"Text6", "11.36"},
      {"Text7", "9.01"},  {"Text8", "5"},     {"Label5", "300"},
      {"Label6", "30"},   {"Label9", "3"},    {"Text11", "30192"},
      {"Text12", "3079"},
  };
  for (const auto& [name, value] : shown) {
    EXPECT_EQ(text(name), value) << name;
  }
  // The positions behind the texts above: 410 steps of 0.05 make 20.5 m/s, and 75 and 400 steps of
  // 0.1 make 7.5 m and 40 m.
  EXPECT_EQ(bar("VScroll1")->value(), 10);
  EXPECT_EQ(bar("HScroll1")->value(), 3);
  EXPECT_EQ(bar("HScroll2")->value(), 410);
  EXPECT_EQ(bar("VScroll2")->value(), 75);
  EXPECT_EQ(bar("HScroll3")->value(), 400);
  EXPECT_EQ(form->model().plotScale, 78.7F);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Korbelin"));
  EXPECT_FALSE(terrain().isNull());

  // The plot is there before the window is shown: the ground line in black.
  const QImage picture = plot();
  // 3935 twips at 15 to the pixel is row 262 in whole pixels, inside the 289 rows of Picture1.
  EXPECT_EQ(picture.pixelColor(200, 3935 / 15), QColor(Qt::black));
}

TEST_F(Form1Test, PlacesEveryControlAtItsPlaceInTwips) {
  // Positions and sizes in twips, all multiples of 15, so the division into pixels below loses
  // nothing: Picture1 becomes 361 by 289 pixels.
  const struct {
    const char* name;
    int left, top, width, height;
  } layout[] = {
      {"Label2", 0, 360, 2175, 375},        {"HScroll2", 2160, 360, 4695, 375},
      {"Label24", 2160, 720, 4695, 375},    {"Label13", 0, 855, 375, 255},
      {"Label14", 360, 840, 735, 255},      {"Label5", 0, 1080, 375, 375},
      {"Text2", 360, 1080, 735, 375},       {"Label6", 0, 1800, 375, 375},
      {"Text4", 360, 1800, 735, 375},       {"Label7", 0, 2520, 375, 375},
      {"Text5", 360, 2520, 735, 375},       {"Label8", 0, 3240, 375, 375},
      {"Text6", 360, 3240, 735, 375},       {"Label9", 0, 3960, 375, 375},
      {"Text7", 360, 3960, 735, 375},       {"Label12", 0, 4680, 375, 375},
      {"Text8", 360, 4680, 735, 375},       {"Label11", 1080, 1080, 375, 375},
      {"Picture1", 1440, 1080, 5415, 4335}, {"Label10", 6120, 5400, 735, 375},
      {"Label4", 300, 5460, 765, 315},      {"Text3", 360, 5760, 735, 375},
      {"VScroll1", 360, 6120, 735, 1815},   {"Label1", 1440, 5760, 1815, 375},
      {"Text1", 3240, 5760, 375, 375},      {"HScroll1", 3600, 5760, 3255, 375},
      {"Image1", 1440, 6480, 5415, 1455},   {"Label15", 7200, 360, 1215, 375},
      {"Text9", 7200, 1095, 735, 375},      {"Label20", 7920, 1260, 375, 195},
      {"Label16", 7200, 1470, 1095, 345},   {"VScroll2", 7200, 1800, 1095, 2175},
      {"HScroll3", 7200, 4320, 1095, 375},  {"Label17", 7200, 4740, 1095, 315},
      {"Text10", 7200, 5040, 735, 375},     {"Label21", 7920, 5250, 375, 165},
      {"Label22", 7155, 5745, 1305, 450},   {"Label18", 7200, 6150, 1095, 345},
      {"Text11", 7200, 6480, 1080, 375},    {"Label19", 7200, 6840, 1095, 375},
      {"Label23", 7200, 7380, 1095, 195},   {"Text12", 7200, 7560, 1095, 375},
  };
  EXPECT_EQ(form->size(), QSize(570, 551));
  for (const auto& c : layout) {
    const QWidget* widget = control<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15))
        << c.name;
  }
  // The boxes only display values; being disabled, they take no typing.
  for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                          "Text9", "Text10", "Text11", "Text12"}) {
    EXPECT_FALSE(control<QLineEdit>(box)->isEnabled()) << box;
  }
  EXPECT_EQ(bar("VScroll2")->minimum(), 0);
  EXPECT_EQ(bar("VScroll2")->maximum(), 10000);
  EXPECT_EQ(bar("HScroll2")->pageStep(), 20);
  EXPECT_EQ(bar("HScroll3")->pageStep(), 100);
  EXPECT_EQ(bar("VScroll2")->pageStep(), 10);
}

TEST_F(Form1Test, EveryBarAndDisplayHasAnAccessibleNameWithItsUnit) {
  // The text each name must contain, ignoring case. For the last two bars, which have no unit, it
  // is a word for what they set.
  const std::pair<const char*, const char*> names[] = {
      {"HScroll2", "m/s"}, {"VScroll2", "m"}, {"HScroll3", "m"},     {"Text2", "m/s"},
      {"Text4", "m/s"},    {"Text8", "m/s"},  {"Text9", "m"},        {"Text11", "N"},
      {"Text12", "kgf"},   {"Label5", "m"},   {"VScroll1", "scale"}, {"HScroll1", "class"},
  };
  for (const auto& [name, unit] : names) {
    // As a screen reader reads it.
    const QString accessible =
        QAccessible::queryAccessibleInterface(control<QWidget>(name))->text(QAccessible::Name);
    EXPECT_TRUE(accessible.contains(QLatin1String(unit), Qt::CaseInsensitive))
        << name << ": " << accessible.toStdString();
  }
  EXPECT_TRUE(bar("HScroll1")->toolTip().contains(QLatin1String("grassland")));
  // The tool tip follows the bar: it must name the new terrain class as soon as the value changes.
  bar("HScroll1")->setValue(8);
  EXPECT_TRUE(bar("HScroll1")->toolTip().contains(QLatin1String("city")));
  EXPECT_TRUE(bar("HScroll1")->toolTip().contains(QLatin1String("2 m")));
}

TEST_F(Form1Test, VelocityBarSetsTheVelocityAndItsBeaufortCaption) {
  const struct {
    int position;
    const char* velocity;
    const char* caption;
  } cases[] = {
      {0, "0", "0 calm"},
      {1, "0.05", "0 calm"},
      {45, "2.25", "2 light breeze"},
      {1200, "60", "12 hurricane"},
  };
  for (const auto& c : cases) {
    bar("HScroll2")->setValue(c.position);
    EXPECT_EQ(text("Text2"), c.velocity);
    EXPECT_EQ(text("Label24"), c.caption);
  }
  // With no wind, the velocity in the table and the force must both read a plain "0".
  bar("HScroll2")->setValue(0);
  EXPECT_EQ(text("Text4"), "0");
  EXPECT_EQ(text("Text11"), "0");
}

// The bar's 10000 steps cover 0 to 1000 m, so position 29 is 2.9 m. The two forces agree at
// 9.80665 N to the kgf: 6302 N is 642.6, shown as 643.
TEST_F(Form1Test, HeightBarSetsTheBuildingHeightAndForce) {
  const struct {
    int position;
    const char* height;
    const char* newton;
    const char* kgf;
  } cases[] = {
      {10000, "1000", "24622142", "2510760"}, {0, "0", "0", "0"},
      {1, "0.1", nullptr, nullptr},           {29, "2.9", "6302", "643"},
      {301, "30.1", "211862", "21604"},
  };
  for (const auto& c : cases) {
    bar("VScroll2")->setValue(c.position);
    EXPECT_EQ(text("Text9"), c.height);
    // A null force marks a row where only the height text is checked.
    if (c.newton != nullptr) {
      EXPECT_EQ(text("Text11"), c.newton) << c.height;
      EXPECT_EQ(text("Text12"), c.kgf) << c.height;
    }
  }
}

// The force grows in proportion to the width, while the plot does not depend on it: the image must
// stay identical at zero width and at 100 m.
TEST_F(Form1Test, WidthChangesTheForceAndNotThePlot) {
  const QImage before = plot();
  bar("HScroll3")->setValue(0);
  EXPECT_EQ(text("Text10"), "0");
  EXPECT_EQ(text("Text11"), "0");
  EXPECT_EQ(text("Text12"), "0");
  EXPECT_EQ(plot(), before);
  bar("HScroll3")->setValue(1000);
  EXPECT_EQ(text("Text10"), "100");
  EXPECT_EQ(text("Text11"), "75481");  // 2.5 times the 40 m building's 30192.4 N
  EXPECT_EQ(plot(), before);
}

TEST_F(Form1Test, LoweringTheBuildingLeavesOldMarksUntilAClickRedraws) {
  showWindow();
  const QImage atStart = plot();
  bar("VScroll2")->setValue(400);  // 40 m: marks at d2, 20 m, 10 m and d1
  const QImage tall = plot();
  EXPECT_NE(tall, atStart);
  // Back at the starting height, the plot still differs from the first image, because the marks of
  // the 40 m building remain on it.
  bar("VScroll2")->setValue(75);
  const QImage lowered = plot();
  EXPECT_NE(lowered, atStart);

  QTest::mouseClick(control<QWidget>("Picture1"), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(plot(), atStart);
  // A second click elsewhere gives the same image, so the redraw does not depend on where the plot
  // is clicked.
  QTest::mouseClick(control<QWidget>("Picture1"), Qt::LeftButton, {}, QPoint(300, 20));
  EXPECT_EQ(plot(), atStart);
}

TEST_F(Form1Test, ScaleAndClassRedrawThePlotAndTheTable) {
  const QImage atStart = plot();
  bar("VScroll1")->setValue(20);
  EXPECT_EQ(text("Text3"), "20");
  EXPECT_NE(plot(), atStart);
  // Going back to the old scale must restore the very same image, which shows that a scale change
  // leaves no old marks, unlike a change of height.
  bar("VScroll1")->setValue(10);
  EXPECT_EQ(plot(), atStart);

  bar("HScroll1")->setValue(7);
  EXPECT_EQ(text("Text1"), "7");
  EXPECT_EQ(text("Label6"), "47.5");
  EXPECT_EQ(text("Label9"), "4.75");
  EXPECT_EQ(text("Text7"), "4.02");
  EXPECT_EQ(terrain(), builtInTerrainPicture(7).convertToFormat(QImage::Format_RGB32));
}

using test::WindowDriver;

TEST_F(Form1Test, ArrowsAndTrackStepTheBarsAsDrawn) {
  showWindow();
  QScrollBar* velocity = bar("HScroll2");
  QScrollBar* height = bar("VScroll2");
  const auto click = [](QScrollBar* b, QStyle::SubControl part) {
    QTest::mouseClick(b, Qt::LeftButton, {}, WindowDriver::pointOf(b, part));
  };

  click(velocity, QStyle::SC_ScrollBarAddLine);  // right arrow
  EXPECT_EQ(velocity->value(), 411);
  EXPECT_EQ(text("Text2"), "20.55");
  // A click on the track moves by the page step, 20 here, so 411 becomes 431.
  click(velocity, QStyle::SC_ScrollBarAddPage);  // track right of the thumb
  EXPECT_EQ(velocity->value(), 431);
  click(velocity, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(velocity->value(), 430);

  // The middle of the range leaves free track on both sides of the thumb for the clicks below.
  height->setValue(5000);
  // The building bar runs from 1000 m at the top to 0 at the bottom.
  const QPoint lowerArrow(height->width() / 2, height->height() - 3);
  // The arrows are hit by position, three pixels from either end, so the test checks which way
  // each end moves the value: up raises the building.
  const QPoint upperArrow(height->width() / 2, 3);
  QTest::mouseClick(height, Qt::LeftButton, {}, lowerArrow);
  EXPECT_EQ(height->value(), 4999);
  EXPECT_EQ(text("Text9"), "499.9");
  QTest::mouseClick(height, Qt::LeftButton, {}, upperArrow);
  EXPECT_EQ(height->value(), 5000);
  // This point is used again after the bar has moved: a page of 10 in 10000 steps shifts the thumb
  // by less than a pixel.
  const QPoint thumb = WindowDriver::pointOf(height, QStyle::SC_ScrollBarSlider);
  QTest::mouseClick(height, Qt::LeftButton, {}, thumb + QPoint(0, 30));  // track below the thumb
  EXPECT_EQ(height->value(), 4990);
  QTest::mouseClick(height, Qt::LeftButton, {}, thumb - QPoint(0, 30));  // track above it
  EXPECT_EQ(height->value(), 5000);

  // A click on the thumb itself must not move the bar; the Down key after it has to land on
  // exactly 4999.
  QTest::mouseClick(height, Qt::LeftButton, {},
                    WindowDriver::pointOf(height, QStyle::SC_ScrollBarSlider));
  QTest::keyClick(height, Qt::Key_Down);
  EXPECT_EQ(height->value(), 4999);
  QTest::keyClick(height, Qt::Key_Up);
  EXPECT_EQ(height->value(), 5000);
  // An angle of -120 is one wheel notch towards the user. Only the direction is checked, since the
  // distance depends on Qt's scroll lines setting.
  QWheelEvent down(QPointF(thumb), height->mapToGlobal(QPointF(thumb)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(height, &down);
  EXPECT_LT(height->value(), 5000);
}

TEST_F(Form1Test, DraggingTheThumbChangesNothingUntilItIsReleased) {
  showWindow();
  QScrollBar* velocity = bar("HScroll2");
  const QPoint thumb = WindowDriver::pointOf(velocity, QStyle::SC_ScrollBarSlider);
  QTest::mousePress(velocity, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(velocity, thumb + QPoint(60, 0));
  // While the button is held, both the value and the text keep their old state; the handler runs
  // on release.
  EXPECT_EQ(velocity->value(), 410);
  EXPECT_EQ(text("Text2"), "20.5");
  QTest::mouseRelease(velocity, Qt::LeftButton, {}, thumb + QPoint(60, 0));
  // The exact value depends on the length of the drawn track, so only a move to the right is
  // required.
  EXPECT_GT(velocity->value(), 410);
  EXPECT_NE(text("Text2"), "20.5");
}

TEST_F(Form1Test, SettingABarToItsPositionRunsNoHandler) {
  bar("VScroll2")->setValue(400);
  const QImage tall = plot();
  // The first call moved the bar from 75 to 400. This one changes nothing, and Qt emits
  // valueChanged only when the value differs.
  bar("VScroll2")->setValue(400);
  EXPECT_EQ(plot(), tall);
}

}  // namespace
}  // namespace korbelin
