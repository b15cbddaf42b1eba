#pragma once

#include <span>
#include <string>

#include "model/WindModel.h"
#include "plot/PlotCanvas.h"
#include "ui/access/PlotTextRecord.h"

namespace korbelin {

// What the plot shows, in words: the roughness class and its terrain, the
// gradient velocity, the tops of the three layers with their velocities, the
// heights and velocities in view, the building's height, and every pressure
// mark on the plot from the top down, those printed for an earlier, taller
// building included. lines: the texts drawn on the plot since it was last
// cleared.
std::string plotDescription(const WindModel& m, const PlotCanvas& canvas,
                            std::span<const PlotTextRecord::Line> lines);

}  // namespace korbelin
