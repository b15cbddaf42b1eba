/*
 * Checks the building box and the pressure texts beside it by reading back what a recording canvas
 * was asked to draw. Each test builds a model with a plot scale that fits the canvas, calls
 * drawBuilding or drawPressureMarks, and compares operations, coordinates, colours and texts. The
 * coordinates follow from the default plot: ground at y = 3935, right edge at x = 5415, and 78.7
 * twips per metre at scale setting 10. The parameterised suite varies building height and scale
 * setting to find which levels get a mark.
 */
#include "plot/BuildingMarks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/WindModel.h"
#include "plot/PlotMapping.h"
#include "support/RecordingCanvas.h"

namespace korbelin {
namespace {

using test::CanvasOp;
using test::CanvasRecord;
using test::RecordingCanvas;

// The window's model after start-up: class 3, 20.5 m/s, the scale handler's
// plot scale, then the building height.
WindModel buildingModel(double height, int scaleSetting, const PlotCanvas& canvas) {
  WindModel m;
  m.scaleSetting = static_cast<std::int16_t>(scaleSetting);
  // The plot scale is derived from scaleSetting and the canvas height, so the setting has to be
  // stored first.
  updatePlotScale(m, canvas);
  m.buildingHeight = height;
  return m;
}

TEST(DrawBuilding, DefaultBoxStandsOnTheGroundAtTheRightEdge) {
  RecordingCanvas canvas;
  const WindModel m = buildingModel(7.5, 10, canvas);
  drawBuilding(m, canvas, black);
  ASSERT_EQ(canvas.records().size(), 1U);
  const CanvasRecord& box = canvas.records()[0];
  EXPECT_EQ(box.op, CanvasOp::fillBox);
  // The box is 400 wide and ends at the right edge. As y grows downwards, its top is at 3935 - 7.5
  // * 78.7 = 3344.75.
  EXPECT_FLOAT_EQ(box.x1, 5015.0F);
  EXPECT_FLOAT_EQ(box.y1, 3935.0F);
  EXPECT_FLOAT_EQ(box.x2, 5415.0F);
  EXPECT_FLOAT_EQ(box.y2, 3344.75F);
  EXPECT_EQ(box.colour, black);
  EXPECT_EQ(box.penWidth, 1);
}

TEST(DrawBuilding, WhiteBoxCoversTheSameAreaAndZeroHeightLiesOnTheGround) {
  RecordingCanvas canvas;
  WindModel m = buildingModel(7.5, 10, canvas);
  drawBuilding(m, canvas, black);
  drawBuilding(m, canvas, white);
  m.buildingHeight = 0.0;
  drawBuilding(m, canvas, black);
  const auto boxes = canvas.recordsOf(CanvasOp::fillBox);
  ASSERT_EQ(boxes.size(), 3U);
  // Apart from its colour the white box must equal the black one in every field. The height
  // handler relies on this: it paints the old box white before it stores a new height.
  CanvasRecord erased = boxes[1];
  EXPECT_EQ(erased.colour, white);
  erased.colour = black;
  EXPECT_EQ(erased, boxes[0]);
  EXPECT_FLOAT_EQ(boxes[2].y1, 3935.0F);
  EXPECT_FLOAT_EQ(boxes[2].y2, 3935.0F);
  EXPECT_FLOAT_EQ(boxes[2].x1, 5015.0F);
}

TEST(DrawPressureMarks, DefaultMarkAtTheLowestLayerTop) {
  RecordingCanvas canvas;
  WindModel m = buildingModel(7.5, 10, canvas);
  drawPressureMarks(m, canvas);
  ASSERT_EQ(canvas.records().size(), 3U);
  EXPECT_EQ(canvas.records()[0].op, CanvasOp::setCurrentX);
  EXPECT_EQ(canvas.records()[1].op, CanvasOp::setCurrentY);
  const CanvasRecord& mark = canvas.records()[2];
  EXPECT_EQ(mark.op, CanvasOp::printItems);
  EXPECT_EQ(mark.text, "Pressure  105  N/m2");
  EXPECT_FLOAT_EQ(mark.x1, 3384.375F);
  // 3935 - 3 * 78.7 - 200 = 3498.9, so the text starts 200 twips above the level it belongs to.
  EXPECT_FLOAT_EQ(mark.y1, 3498.9F);
  EXPECT_TRUE(mark.endsLine);
  EXPECT_FLOAT_EQ(mark.x2, 0.0F);
  EXPECT_FLOAT_EQ(mark.y2, 3498.9F + RecordingCanvas::lineHeight);
}

struct MarksCase {
  const char* name;
  double buildingHeight;
  int scaleSetting;
  std::vector<double> heights;  // m, in the order printed
  std::vector<int> pressures;   // N/m2

  friend void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.name; }
};

class PressureMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(PressureMarks, PrintsEachExceededHeightInOrder) {
  const MarksCase& c = GetParam();
  RecordingCanvas canvas;
  WindModel m = buildingModel(c.buildingHeight, c.scaleSetting, canvas);
  drawPressureMarks(m, canvas);
  const auto marks = canvas.recordsOf(CanvasOp::printItems);
  // Stops on a mismatch, since the loop uses the mark's index for heights and pressures too.
  ASSERT_EQ(marks.size(), c.heights.size());
  for (std::size_t k = 0; k < marks.size(); ++k) {
    SCOPED_TRACE(c.heights[k]);
    EXPECT_EQ(marks[k].text, "Pressure  " + std::to_string(c.pressures[k]) + "  N/m2");
    EXPECT_FLOAT_EQ(marks[k].x1, 3384.375F);
    EXPECT_EQ(marks[k].y1, static_cast<float>(plotY(m, canvas, c.heights[k]) - 200.0));
  }
}

MarksCase marks(const char* name, double height, int scale, std::vector<double> heights,
                std::vector<int> pressures) {
  return {name, height, scale, std::move(heights), std::move(pressures)};
}

// A level gets its mark when the building is strictly higher: at 300 m the mark for d3 = 300 is
// left out. The 20 m and 10 m marks are there at scale setting 4 but not at 3. The pressures agree
// with 1.29 * v * v, for example 1.29 * 20.5 * 20.5 = 542.1 at d3.
INSTANTIATE_TEST_SUITE_P(
    Class3At20_5, PressureMarks,
    ::testing::Values(
        marks("Default", 7.5, 10, {3}, {105}),
        marks("TallestAtScale10", 1000, 10, {300, 30, 20, 10, 3}, {542, 236, 209, 167, 105}),
        marks("TallestAtScale4", 1000, 4, {300, 30, 20, 10, 3}, {542, 236, 209, 167, 105}),
        marks("TallestAtScale3", 1000, 3, {300, 30, 3}, {542, 236, 105}),
        marks("AsHighAsD3", 300, 10, {30, 20, 10, 3}, {236, 209, 167, 105}),
        marks("AsHighAsD2", 30, 10, {20, 10, 3}, {209, 167, 105}),
        marks("AsHighAs20m", 20, 10, {10, 3}, {167, 105}), marks("AsHighAs10m", 10, 10, {3}, {105}),
        marks("AsHighAsD1", 3, 10, {}, {}), marks("BelowD1", 2.9, 10, {}, {}),
        marks("ZeroHeight", 0, 10, {}, {})),
    [](const ::testing::TestParamInfo<MarksCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korbelin
