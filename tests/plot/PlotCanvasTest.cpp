/*
 * Checks how print items become text and how the canvas cursor moves while a line of them is
 * printed. printLine hands each item's text and start to a layout callable, which returns the
 * width that places the next item. Whether the line ends then decides where the cursor is left.
 */
#include "plot/PlotCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace korbelin {
namespace {

using namespace std::string_view_literals;

TEST(PrintItemText, TextsStayAsTheyAreAndNumbersTakeThePrintedForm) {
  EXPECT_EQ(printItemText(" Turbulence until"sv), " Turbulence until");
  EXPECT_EQ(printItemText(300.0), " 300 ");
  EXPECT_EQ(printItemText(2.75), " 2.75 ");
  EXPECT_EQ(printItemText(0.0), " 0 ");
  EXPECT_EQ(printItemText(-5.0), "-5 ");
}

// Lays out with 90 twips per character and records each item's text and start.
struct LineLayout {
  std::string drawn;
  std::string starts;

  // The returned width moves the cursor on. Text and starts pile up in two strings, so one
  // comparison each covers content, order and position.
  float operator()(const std::string& text, float x, float y) {
    drawn += text;
    starts +=
        "(" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + ")";
    return 90.0F * static_cast<float>(text.size());
  }
};

TEST(CanvasCursor, LineThatEndsGoesToTheLeftEdgeOneLineBelowItsTop) {
  CanvasCursor cursor;
  cursor.moveTo(400.0F, 1000.0F);
  const std::array<PrintItem, 2> items{10.0, "m"sv};
  LineLayout layout;
  cursor.printLine(items, true, 195.0F, layout);
  EXPECT_EQ(layout.drawn, " 10 m");
  EXPECT_EQ(layout.starts, "(400,1000)(760,1000)");  // " 10 " is 4 characters
  EXPECT_FLOAT_EQ(cursor.x, 0.0F);
  EXPECT_FLOAT_EQ(cursor.y, 1195.0F);
}

TEST(CanvasCursor, LineThatGoesOnStaysAtTheEndOfItsLastItem) {
  CanvasCursor cursor;
  cursor.moveTo(1500.0F, 4000.0F);
  const std::array<PrintItem, 1> items{20.0};
  LineLayout layout;
  cursor.printLine(items, false, 195.0F, layout);
  // The number prints as 4 characters, so the cursor ends at 1500 + 360 = 1860, on the same line.
  EXPECT_FLOAT_EQ(cursor.x, 1500.0F + 4 * 90.0F);
  EXPECT_FLOAT_EQ(cursor.y, 4000.0F);
  EXPECT_EQ(cursor.penWidth, 1);
}

}  // namespace
}  // namespace korbelin
