#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string_view>

#include "ui/canvas/QtPlotCanvas.h"
#include "ui/canvas/VectorState.h"

namespace korbelin {
namespace {

// Fills an image of the plot's size at pixel ratio 2 as the plot's clear
// does; true if that left the upper halves in use.
bool fillAsQtDoes() {
  QImage image(722, 578, QImage::Format_RGB32);
  image.fill(0xFFFFFFFF);
  return upperVectorStateInUse().value_or(false);
}

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused) {
  if (!upperVectorStateInUse()) {
    GTEST_SKIP() << "this processor does not tell whether they are in use";
  }
  if (!fillAsQtDoes()) {
    GTEST_SKIP() << "Qt's fill leaves them unused on this processor";
  }
  clearUpperVectorState();
  EXPECT_EQ(upperVectorStateInUse(), false);
}

struct CanvasStep {
  const char* name;
  std::function<void(QtPlotCanvas&)> run;
};

// Every canvas operation that draws through Qt hands back to the plot's
// arithmetic with the upper halves unused, at pixel ratios 1 and 2.
TEST(QtPlotCanvas, HandsBackFromQtDrawingWithTheUpperHalvesUnused) {
  if (!upperVectorStateInUse()) {
    GTEST_SKIP() << "this processor does not tell whether they are in use";
  }
  static constexpr std::string_view caption = "m/sec";
  const CanvasStep steps[] = {
      {"clear", [](QtPlotCanvas& c) { c.clear(); }},
      {"slanted line", [](QtPlotCanvas& c) { c.drawLine(400, 200, 5000, 3900); }},
      {"slanted line from the cursor",
       [](QtPlotCanvas& c) {
         c.setCurrentX(400);
         c.setCurrentY(3900);
         c.drawLineBy(3000, -2500);
       }},
      {"a text printed the first time",
       [](QtPlotCanvas& c) {
         const PrintItem items[] = {caption, 12.5};
         c.printItems(items, true);
       }},
      {"pixel ratio changed",
       [](QtPlotCanvas& c) { c.setBufferDevicePixelRatio(c.bufferDevicePixelRatio() + 1); }},
  };
  for (const qreal ratio : {1.0, 2.0}) {
    for (const CanvasStep& step : steps) {
      SCOPED_TRACE(testing::Message() << step.name << " at pixel ratio " << ratio);
      QtPlotCanvas canvas(QSize(361, 289));
      canvas.setBufferDevicePixelRatio(ratio);
      step.run(canvas);
      EXPECT_EQ(upperVectorStateInUse(), false);
    }
  }
}

}  // namespace
}  // namespace korbelin
