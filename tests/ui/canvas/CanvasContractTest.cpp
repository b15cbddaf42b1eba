// The Qt canvas keeps the same current point and pen as the recording canvas
// that the plot's tests trust: one drawing script runs on both, then the
// recording, with every point resolved, is drawn again on a fresh Qt canvas
// with absolute operations only. The two pictures must be the same.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>

#include "support/RecordingCanvas.h"
#include "ui/canvas/QtPlotCanvas.h"

namespace korbelin {
namespace {

using test::CanvasOp;
using test::CanvasRecord;
using test::RecordingCanvas;

// Draws a recorded operation where it landed, without relying on the
// canvas's own current point.
void replay(const CanvasRecord& r, PlotCanvas& canvas) {
  canvas.setPenWidth(r.penWidth);
  switch (r.op) {
    case CanvasOp::clear:
      canvas.clear();
      break;
    case CanvasOp::drawLine:
    case CanvasOp::drawLineBy:
      canvas.drawLine(r.x1, r.y1, r.x2, r.y2);
      break;
    case CanvasOp::fillBox:
      canvas.fillBox(r.x1, r.y1, r.x2, r.y2, r.colour);
      break;
    case CanvasOp::plotPoint:
      canvas.plotPoint(r.x1, r.y1, r.colour);
      break;
    case CanvasOp::printItems: {
      canvas.setCurrentX(r.x1);
      canvas.setCurrentY(r.y1);
      const std::array<PrintItem, 1> items{std::string_view(r.text)};
      canvas.printItems(items, false);
      break;
    }
    case CanvasOp::setPenWidth:
    case CanvasOp::setCurrentX:
    case CanvasOp::setCurrentY:
      break;
  }
}

struct Script {
  const char* name;
  std::function<void(PlotCanvas&)> draw;
};

void PrintTo(const Script& s, std::ostream* out) { *out << s.name; }

// Each script ends its operations with relative lines, which start wherever
// the operation before left the current point.
const Script scripts[] = {
    {"LineThenRelativeLines",
     [](PlotCanvas& c) {
       c.drawLine(400, 3935, 2000, 3000);
       c.drawLineBy(600, 0);
       c.drawLineBy(0, -900);
       c.drawLineBy(-300, 150);
     }},
    {"BoxThenRelativeLine",
     [](PlotCanvas& c) {
       c.fillBox(1500, 1500, 2400, 2100, Rgb{0, 0, 255});
       c.drawLineBy(900, 450);
     }},
    {"DotThenRelativeLine",
     [](PlotCanvas& c) {
       c.setPenWidth(3);
       c.plotPoint(3000, 600, Rgb{220, 0, 0});
       c.drawLineBy(-1200, 0);
       c.setPenWidth(1);
       c.drawLineBy(0, 1200);
     }},
    {"CurrentPointThenRelativeLine",
     [](PlotCanvas& c) {
       c.setCurrentX(700);
       c.setCurrentY(2500);
       c.drawLineBy(1500, -600);
     }},
    {"ClearThenRelativeLine",
     [](PlotCanvas& c) {
       c.drawLine(100, 100, 4000, 4000);
       c.clear();
       c.drawLineBy(1500, 1500);
     }},
    {"ArrowheadAtTheEndOfALevelLine",
     [](PlotCanvas& c) {
       c.setPenWidth(2);
       c.drawLine(400, 2000, 1600, 2000);
       c.drawLineBy(-105, -45);
       c.drawLine(1600, 2000, 1495, 2045);
       c.drawLineBy(0, -90);
     }},
};

// A script at a device pixel ratio.
class CanvasContract : public testing::TestWithParam<std::tuple<Script, int>> {};

TEST_P(CanvasContract, QtCanvasDrawsWhereTheRecordingSaysItDrew) {
  const auto& [script, ratio] = GetParam();
  const QSize area(361, 289);
  RecordingCanvas recording;
  QtPlotCanvas drawn(area);
  QtPlotCanvas replayed(area);
  QtPlotCanvas blank(area);
  for (QtPlotCanvas* canvas : {&drawn, &replayed, &blank}) {
    canvas->setBufferDevicePixelRatio(ratio);
  }
  script.draw(recording);
  script.draw(drawn);
  for (const CanvasRecord& r : recording.records()) {
    replay(r, replayed);
  }
  // Texts are left out: their widths and line heights are the canvas's own.
  EXPECT_EQ(drawn.picture(), replayed.picture());
  EXPECT_NE(drawn.picture(), blank.picture()) << "the script drew nothing";
}

INSTANTIATE_TEST_SUITE_P(Scripts, CanvasContract,
                         testing::Combine(testing::ValuesIn(scripts), testing::Values(1, 2)),
                         [](const testing::TestParamInfo<std::tuple<Script, int>>& row) {
                           return std::string(std::get<0>(row.param).name) + "AtRatio" +
                                  std::to_string(std::get<1>(row.param));
                         });

}  // namespace
}  // namespace korbelin
