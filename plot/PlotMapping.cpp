/*
 * Converts heights and velocities to twips with the scale stored in the model, so updatePlotScale
 * must run before the mappings; at scale 0 every height falls on the ground line.
 */
#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

// The height in metres that the whole plot height shows at scale setting 1.
constexpr float fullScaleHeight = 500.0F;

}  // namespace

float plotScaleFor(float outerHeight, int plotMargin, int scaleSetting) {
  // Height 5400, margin 400 and setting 10 give 5000 * 10 / 500 = 100 twips per metre.
  return (outerHeight - static_cast<float>(plotMargin)) * static_cast<float>(scaleSetting) /
         fullScaleHeight;
}

void updatePlotScale(WindModel& m, const PlotCanvas& canvas) {
  m.plotScale = plotScaleFor(canvas.outerHeight(), m.plotMargin, m.scaleSetting);
}

double groundY(const WindModel& m, const PlotCanvas& canvas) {
  return static_cast<double>(canvas.outerHeight()) - m.plotMargin;
}

double plotY(const WindModel& m, const PlotCanvas& canvas, double z) {
  return mapHeight(groundY(m, canvas), static_cast<double>(m.plotScale), z);
}

double plotX(const WindModel& m, double v) {
  return mapVelocity(m.plotMargin, static_cast<double>(m.plotScale), v);
}

// Copies the values once, so a frame built before a scale or size change keeps the old mapping.
PlotFrame::PlotFrame(const WindModel& m, const PlotCanvas& canvas)
    : margin(m.plotMargin),
      scale(static_cast<double>(m.plotScale)),
      ground(groundY(m, canvas)),
      width(canvas.outerWidth()),
      height(canvas.outerHeight()) {}

}  // namespace korbelin
