#pragma once

#include <cstdint>
#include <string_view>

#include "model/WindModel.h"

namespace korbelin {

// One row of the roughness class table.
struct RoughnessClass {
  std::int16_t d3;           // top of the boundary layer, m
  double alpha;              // power-law exponent
  double z0;                 // roughness length, m
  std::string_view terrain;  // short description of the terrain, for tooltips
};

inline constexpr int firstRoughnessClass = 1;
inline constexpr int lastRoughnessClass = 8;

// The table row of class n (1 to 8); nullptr for any other n.
const RoughnessClass* roughnessClassRow(int n);

// Sets d3, alpha and z0 from the row of m.roughnessClass (left alone when the
// class is outside 1 to 8), then d2 = d3 / 10 and d1 = d2 / 10.
void applyRoughnessClass(WindModel& m);

}  // namespace korbelin
