#pragma once

#include <string>

#include "model/WindModel.h"
#include "plot/DisplayList.h"
#include "plot/PlotCanvas.h"

namespace korbelin {

// What the plot shows, in words: the roughness class and its terrain, the
// gradient velocity, the tops of the three layers with their velocities, the
// heights and velocities in view, the building's height, and every pressure
// mark on the plot whose level lies in view, from the top down, those
// printed for an earlier, taller building included. Built from the model as
// the handlers left it and from the record of what was drawn on canvas since
// it was last cleared.
std::string plotDescription(const WindModel& m, const PlotCanvas& canvas, const DisplayList& drawn);

}  // namespace korbelin
