/*
 * Checks the mapping from metres and m/s to plot coordinates, and the plot scale it rests on.
 * updatePlotScale has to run first: it takes the plot height above the 400 margin, divides by 500
 * and multiplies by the scale setting.
 */
#include "plot/PlotMapping.h"

#include <gtest/gtest.h>

#include "model/WindModel.h"
#include "support/RecordingCanvas.h"

namespace korbelin {
namespace {

using test::RecordingCanvas;

WindModel modelAtScale(int scaleSetting, const PlotCanvas& canvas) {
  WindModel m;
  m.scaleSetting = static_cast<std::int16_t>(scaleSetting);
  updatePlotScale(m, canvas);
  return m;
}

TEST(PlotMapping, ScaleIsOneFiveHundredthOfThePlotHeightPerSetting) {
  const RecordingCanvas canvas;  // 5415 x 4335
  EXPECT_FLOAT_EQ(modelAtScale(1, canvas).plotScale, 7.87F);
  EXPECT_FLOAT_EQ(modelAtScale(10, canvas).plotScale, 78.7F);
  EXPECT_FLOAT_EQ(modelAtScale(20, canvas).plotScale, 157.4F);
}

TEST(PlotMapping, TopEdgeShowsFiveHundredMetresOverTheSetting) {
  const RecordingCanvas canvas;
  const WindModel at1 = modelAtScale(1, canvas);
  const WindModel at10 = modelAtScale(10, canvas);
  EXPECT_DOUBLE_EQ(groundY(at1, canvas), 3935.0);
  // At setting 1, 500 m * 7.87 = 3935, which is the whole height above the ground line. At setting
  // 10, a tenth of that height fills it.
  EXPECT_NEAR(plotY(at1, canvas, 500.0), 0.0, 1e-3);
  EXPECT_NEAR(plotY(at10, canvas, 50.0), 0.0, 1e-3);
  EXPECT_NEAR(plotX(at10, 50.0), 4335.0, 1e-3);
  EXPECT_GT(plotX(modelAtScale(20, canvas), 50.0), canvas.outerWidth());
}

TEST(PlotMapping, ZeroScaleMapsEverythingOntoTheOrigin) {
  const RecordingCanvas canvas;
  const WindModel m;  // before the scale handler has run
  EXPECT_DOUBLE_EQ(plotX(m, 35.0), 400.0);
  EXPECT_DOUBLE_EQ(plotY(m, canvas, 300.0), 3935.0);
}

TEST(PlotMapping, GroundFollowsTheCanvasHeight) {
  const RecordingCanvas canvas(3000.0F, 2000.0F);
  // The ground lies at 2000 - 400 = 1600, so the scale is 1600 / 500 * 5 = 16.
  const WindModel m = modelAtScale(5, canvas);
  EXPECT_DOUBLE_EQ(groundY(m, canvas), 1600.0);
  EXPECT_FLOAT_EQ(m.plotScale, 16.0F);
}

}  // namespace
}  // namespace korbelin
