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

// y of the ground line (height 0), twips.
double groundY(const WindModel& m, const PlotCanvas& canvas);

// y of a height z in metres, twips.
double plotY(const WindModel& m, const PlotCanvas& canvas, double z);

// x of a velocity v in m/s, twips.
double plotX(const WindModel& m, double v);

}  // namespace korbelin
