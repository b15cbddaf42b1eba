#include "model/Beaufort.h"

#include <array>
#include <limits>

namespace korbelin {

namespace {

struct BeaufortRow {
  std::string_view caption;
  double above;  // exclusive lower bound, m/s
  double upTo;   // inclusive upper bound, m/s
};

constexpr double infinity = std::numeric_limits<double>::infinity();

// Calm ends at 0.3 m/s, so that every velocity of the 0.05 m/s grid has a
// caption (light air starts above 0.3).
constexpr double calmLimit = 0.3;

constexpr std::array<BeaufortRow, 13> beaufortScale{{
    {"0 calm", -infinity, calmLimit},
    {"1 light air", calmLimit, 2.2},
    {"2 light breeze", 2.2, 4.7},
    {"3 gentle breeze", 4.7, 7.6},
    {"4 moderate breeze", 7.6, 11},
    {"5 fresh breeze", 11, 15},
    {"6 strong breeze", 15, 19.15},
    {"7 moderate gale", 19.15, 23.7},
    {"8 fresh gale", 23.7, 28.7},
    {"9 strong gale", 28.7, 33.7},
    {"10 whole gale", 33.7, 39.3},
    {"11 storm", 39.3, 44.9},
    {"12 hurricane", 44.9, infinity},
}};

}  // namespace

std::optional<std::string_view> beaufortLabelFor(double velocity) {
  std::optional<std::string_view> caption;
  for (const BeaufortRow& row : beaufortScale) {
    if (velocity > row.above && velocity <= row.upTo) {
      caption = row.caption;
    }
  }
  return caption;
}

}  // namespace korbelin
