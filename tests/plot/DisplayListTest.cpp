#include <gtest/gtest.h>

#include <string>

#include "plot/DisplayList.h"
#include "plot/PlotDescription.h"
#include "support/HandlerHarness.h"

namespace korbelin {
namespace {

// What the description says of the pressure marks: the part after the
// building's height.
std::string marksPart(test::HandlerHarness& program) {
  const std::string text =
      plotDescription(program.model(), program.canvas(), program.canvas().displayList());
  const std::size_t building = text.find(" m high. ");
  return building == std::string::npos ? text : text.substr(building + 9);
}

// The marks of a taller building stay in the description, as on the plot,
// until a redraw clears them.
TEST(DisplayList, TheDescriptionKeepsTheMarksOfATallerBuildingUntilARedraw) {
  test::HandlerHarness program;
  program.setBar(Bar::VScroll2, 400);  // 40 m
  program.setBar(Bar::VScroll2, 75);   // 7.5 m
  EXPECT_EQ(marksPart(program),
            "Pressure 236 N/m2 at 30 m; Pressure 209 N/m2 at 20 m; Pressure 167 N/m2 at 10 m; "
            "Pressure 105 N/m2 at 3 m.");
  program.click();
  EXPECT_EQ(marksPart(program), "Pressure 105 N/m2 at 3 m.");
}

struct Settings {
  const char* name;
  int roughnessClass;
  int scale;
  int building;  // tenths of a metre
  const char* marks;
};

class Described : public testing::TestWithParam<Settings> {};

// The heights as they are, and only the marks whose level is in view.
TEST_P(Described, NamesTheMarksInViewAtTheirHeights) {
  const Settings& s = GetParam();
  test::HandlerHarness program;
  program.setBar(Bar::HScroll1, s.roughnessClass);
  program.setBar(Bar::VScroll1, s.scale);
  program.setBar(Bar::VScroll2, s.building);
  program.click();
  EXPECT_EQ(marksPart(program), s.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Described,
    testing::Values(
        // d1 at 3.5 m
        Settings{"LowestLayerOfClass4", 4, 10, 75, "Pressure 75 N/m2 at 3.5 m."},
        // heights up to 25 m in view: the mark at d2, 30 m, is above the top edge
        Settings{
            "WallLayerTopAboveTheView", 3, 20, 400,
            "Pressure 209 N/m2 at 20 m; Pressure 167 N/m2 at 10 m; Pressure 105 N/m2 at 3 m."}),
    [](const testing::TestParamInfo<Settings>& row) { return std::string(row.param.name); });

// Past its bound the list gives up the drawing, so that a new ratio scales
// the picture, but keeps what the description needs.
TEST(DisplayList, PastItsBoundKeepsThePressureMarksOnly) {
  DisplayList list;
  const PrintItem items[] = {std::string_view("Pressure "), 105.0};
  list.addPrinted(items[0], 3000, 735);
  list.addPrinted(items[1], 3800, 735);
  list.endPrintedLine(nullptr);
  const PressureMark mark{3.0, 105.0};
  for (std::size_t i = 0; i <= DisplayList::mostMarks; ++i) {
    list.addSpan(1500, 2000, 1500, 2000, 3, Rgb{220, 0, 0});
    if (i % 1000 == 0) {
      list.addPrinted(items[0], 3000, 735);
      list.endPrintedLine(&mark);
    }
  }
  EXPECT_FALSE(list.complete());
  EXPECT_TRUE(list.marks().empty());
  ASSERT_EQ(list.pressureMarks().size(), 1U);
  EXPECT_EQ(list.pressureMarks()[0], mark);
  list.clear();
  EXPECT_TRUE(list.complete());
  EXPECT_TRUE(list.pressureMarks().empty());
}

}  // namespace
}  // namespace korbelin
