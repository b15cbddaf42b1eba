#pragma once

#include <cstdint>

namespace korbelin {

// Slice thickness of the building's force sum, m.
inline constexpr double forceSliceThickness = 0.01;

// The one record of model state shared by every routine of the program:
// heights in m, velocities in m/s, forces in N, plot lengths in twips.
struct WindModel {
  std::int16_t plotMargin =
      400;                 // twips from the left and bottom edges of the plot area to the origin
  float plotScale = 0.0F;  // twips per metre and per m/s; 0 until the scale handler first runs
  std::int16_t scaleSetting = 10;   // display scale, 1 to 20
  std::int16_t roughnessClass = 3;  // terrain roughness class, 1 to 8
  std::int16_t d3 = 300;            // top of the boundary layer, m (class table)
  double d2 = d3 / 10.0;            // top of the wall layer, m
  double d1 = d2 / 10.0;            // top of the lowest layer, m
  double z0 = 0.03;                 // roughness length, m (class table)
  double alpha = 0.181;             // power-law exponent of the boundary layer (class table)
  double gradientVelocity = 20.5;   // velocity at d3, m/s, 0 to 60 in steps of 0.05
  double velocityAtD1 = 0.0;        // stored by v1 at each call, m/s
  double frictionVelocity = 0.0;    // stored by v2 at each call, m/s
  double buildingForce = 0.0;       // last force sum, N
  double buildingHeight = 7.5;      // m, 0 to 1000 in steps of 0.1
  double buildingWidth = 40.0;      // m, 0 to 100 in steps of 0.1
  double airDensity = 1.29;         // kg/m3
  double integrationStep = forceSliceThickness;  // slice thickness of the force sum, m
};

}  // namespace korbelin
