#pragma once

#include "model/WindModel.h"
#include "plot/PlotCanvas.h"

namespace korbelin {

// Plot length of one metre and of one m/s, in twips: (outerHeight - margin)
// * scaleSetting / 500 in single precision, so that 500 / scaleSetting metres
// fit between the ground line and the top edge.
float plotScaleFor(float outerHeight, int plotMargin, int scaleSetting);

// Stores the plot scale of the current scale setting in m.plotScale.
void updatePlotScale(WindModel& m, const PlotCanvas& canvas);

// The mapping itself: y of a height z, and x of a velocity v, in twips.
constexpr double mapHeight(double ground, double scale, double z) { return ground - z * scale; }
constexpr double mapVelocity(double margin, double scale, double v) { return margin + v * scale; }

// y of the ground line (height 0), twips.
double groundY(const WindModel& m, const PlotCanvas& canvas);

// y of a height z in metres, twips.
double plotY(const WindModel& m, const PlotCanvas& canvas, double z);

// x of a velocity v in m/s, twips.
double plotX(const WindModel& m, double v);

// The mapping and the fixed edges of one redraw, so that the many ticks and
// dots do not ask the canvas for its size again; x and y are plotX and plotY
// in the single precision that the canvas takes.
struct PlotFrame {
  double margin;
  double scale;
  double ground;
  double width;
  double height;

  PlotFrame(const WindModel& m, const PlotCanvas& canvas);

  [[nodiscard]] float x(double v) const {
    return static_cast<float>(mapVelocity(margin, scale, v));
  }
  [[nodiscard]] float y(double z) const { return static_cast<float>(mapHeight(ground, scale, z)); }
};

// Scale settings above this one show the 10 m and 20 m levels: their lines,
// labels and pressure marks.
inline constexpr int referenceLevelsAbove = 3;

}  // namespace korbelin
