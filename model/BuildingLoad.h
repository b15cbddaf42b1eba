#pragma once

#include "model/Displays.h"
#include "model/WindModel.h"

namespace korbelin {

// Standard gravity, m/s2: newton per kilogram-force.
inline constexpr double standardGravity = 9.80665;

// Wind pressure in N/m2 of a velocity v in m/s: airDensity * v^2 (no factor
// one half).
double windPressure(const WindModel& m, double v);

// How many slices each layer's loop of the force sum added.
struct ForceSlices {
  int lowest = 0;    // v1 slices, from the ground
  int wall = 0;      // v2 slices, from d1
  int boundary = 0;  // v3 slices, from d2 (on above d3 for tall buildings)
};

// Sums the wind force on the building, in N, into m.buildingForce: slices of
// integrationStep (0.01 m) from the ground to buildingHeight (0 to 1000 m),
// each with the velocity of its layer's law at its lower edge.
ForceSlices sumBuildingForce(WindModel& m);

// sumBuildingForce, then Text11 shows the whole newton and Text12 the whole
// kilogram-force, both rounded half to even.
void computeBuildingForce(WindModel& m, DisplaySink& displays);

}  // namespace korbelin
