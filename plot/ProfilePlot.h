#pragma once

#include "model/Displays.h"
#include "model/WindModel.h"
#include "plot/PlotCanvas.h"

namespace korbelin {

// The full redraw: applies the roughness class, clears the canvas and draws
// the axes, the level lines at d3, d2, d1 (and 10 m, 20 m above scale 3) with
// their labels and (above scale 4) velocity arrows, the height and velocity
// scales, the three dotted profile curves and the building; then fills Text4
// to Text8 and the captions Label5, Label6 and Label9, prints the pressure
// marks and computes the building force (Text11, Text12). Reads the plot scale
// as stored in m.plotScale; leaves the pen width at 1.
void redrawProfile(WindModel& m, PlotCanvas& canvas, DisplaySink& displays);

}  // namespace korbelin
