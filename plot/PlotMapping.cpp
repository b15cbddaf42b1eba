#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

// The height in metres that the whole plot height shows at scale setting 1.
constexpr float fullScaleHeight = 500.0F;

}  // namespace

float plotScaleFor(float outerHeight, int plotMargin, int scaleSetting) {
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
  return groundY(m, canvas) - z * static_cast<double>(m.plotScale);
}

double plotX(const WindModel& m, double v) {
  return m.plotMargin + v * static_cast<double>(m.plotScale);
}

}  // namespace korbelin
