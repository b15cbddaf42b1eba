#pragma once

#include <array>

#include "model/WindModel.h"

namespace korbelin {

// Boundary-layer power law: velocity in m/s at height z in m (z >= 0).
double v3(const WindModel& m, double z);

// Wall-layer logarithmic law: velocity in m/s at height z in m (z > z0).
// Stores m.frictionVelocity.
double v2(WindModel& m, double z);

// Lowest-layer parabolic law: velocity in m/s at height z in m (0 <= z <= d1).
// Stores m.frictionVelocity (through v2) and m.velocityAtD1.
double v1(WindModel& m, double z);

// The two fixed heights of the velocity table, and of the plot's reference
// levels, m.
inline constexpr double referenceHighHeight = 20.0;
inline constexpr double referenceLowHeight = 10.0;

// One row of the velocity table beside the plot.
struct VelocityRow {
  double height;    // m
  double velocity;  // m/s, rounded half to even to 2 decimals
};

// The six rows from top to bottom: d3, d2, 20 m, 10 m, d1 and 1 m.
std::array<VelocityRow, 6> velocityTable(WindModel& m);

}  // namespace korbelin
