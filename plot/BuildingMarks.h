#pragma once

#include "model/WindModel.h"
#include "plot/PlotCanvas.h"

#include <string_view>

namespace korbelin {

// A pressure mark reads "Pressure", the pressure and "N/m2"; its top lies
// this many twips above the level it belongs to, about one line of the plot's
// font, so that the text sits on the level line.
inline constexpr std::string_view pressureMarkText = "Pressure ";
inline constexpr double pressureMarkRaise = 200.0;

// The building as a box plotMargin twips wide at the right edge, from the
// ground line up to buildingHeight (0 to 1000 m) at the stored plot scale,
// filled and outlined in the colour: black to show it, white to erase it.
void drawBuilding(const WindModel& m, PlotCanvas& canvas, Rgb colour);

// One line "Pressure <N/m2> N/m2" 200 twips above each height the building
// strictly exceeds, in the order d3, d2, 20 m, 10 m, d1; the 20 m and 10 m
// marks only above scale setting 3, each printed as a pressure mark of its
// level (PlotCanvas::printPressureMark). Pressures are rounded half to even to
// whole N/m2. Calls the velocity laws, so it stores m.frictionVelocity and
// m.velocityAtD1.
void drawPressureMarks(WindModel& m, PlotCanvas& canvas);

}  // namespace korbelin
