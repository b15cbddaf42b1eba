// Start-up and the handlers on their own, as the window runs them.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/HandlerHarness.h"

namespace korbelin {
namespace {

using test::CanvasOp;
using test::HandlerHarness;

// Constructing the harness runs start-up, so the state is checked without a move by the test. The
// whole vector is compared, so the order of the moves counts as well as their positions.
TEST(FormLoad, MovesEachBarOnceInOrderAndEachMoveRunsItsHandler) {
  const HandlerHarness form;
  const std::vector<std::pair<Bar, int>> expected{{Bar::VScroll1, 10},
                                                  {Bar::HScroll1, 3},
                                                  {Bar::HScroll2, 410},
                                                  {Bar::VScroll2, 75},
                                                  {Bar::HScroll3, 400}};
  EXPECT_EQ(form.changes(), expected);
  EXPECT_EQ(form.terrainPicture(), 3);
  EXPECT_EQ(form.model().plotScale, 78.7F);
  // Position 410 of HScroll2 is 410 / 20 = 20.5 m/s, inside the row that runs from position 384 to
  // 474.
  EXPECT_EQ(form.displays().text(DisplayId::Label24), "7 moderate gale");
  EXPECT_EQ(form.displays().text(DisplayId::Text11), "30192");
}

TEST(FormLoad, ShowsTheInputsBeforeTheFirstDrawing) {
  HandlerHarness form;
  // Three full redraws: the scale, the class and the velocity handlers'.
  EXPECT_EQ(form.canvas().recordsOf(CanvasOp::clear).size(), 3U);
  const auto& writes = form.displays().writes();
  const std::vector<DisplayId> inputs{DisplayId::Text3, DisplayId::Text1, DisplayId::Text2,
                                      DisplayId::Text9, DisplayId::Text10};
  // An assertion rather than an expectation: it ends the test before the loop could index past the
  // recorded writes.
  ASSERT_GE(writes.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(writes[i].display, inputs[i]) << "write " << i;
  }
}

TEST(Handlers, WidthOnlyRecomputesTheForce) {
  HandlerHarness form;
  // Drops the drawing of start-up, so that the records checked below come from the move alone.
  form.canvas().forgetRecords();
  form.setBar(Bar::HScroll3, 0);
  EXPECT_TRUE(form.canvas().records().empty());
  EXPECT_EQ(form.displays().text(DisplayId::Text10), "0");
  EXPECT_EQ(form.displays().text(DisplayId::Text11), "0");
}

TEST(Handlers, HeightErasesTheOldBoxBeforeDrawingTheNew) {
  HandlerHarness form;
  form.canvas().forgetRecords();
  // Position 35 is 3.5 m, lower than the 7.5 m of start-up: without the white box first, the black
  // of the old one would stay visible above the new top.
  form.setBar(Bar::VScroll2, 35);
  const auto boxes = form.canvas().recordsOf(CanvasOp::fillBox);
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].colour, white);
  EXPECT_FLOAT_EQ(boxes[0].y2, 3935.0F - 7.5F * 78.7F);  // the old top, 7.5 m
  EXPECT_EQ(boxes[1].colour, black);
  EXPECT_FLOAT_EQ(boxes[1].y2, 3935.0F - 3.5F * 78.7F);
  EXPECT_TRUE(form.canvas().recordsOf(CanvasOp::clear).empty());
}

}  // namespace
}  // namespace korbelin
