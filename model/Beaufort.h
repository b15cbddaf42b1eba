#pragma once

#include <optional>
#include <string_view>

namespace korbelin {

// The Beaufort caption ("0 calm" to "12 hurricane") of a velocity in m/s;
// nothing when no row of the scale matches, which only a NaN does. Every row is
// tested, bounds exclusive below and inclusive above; calm has no lower bound.
std::optional<std::string_view> beaufortLabelFor(double velocity);

}  // namespace korbelin
