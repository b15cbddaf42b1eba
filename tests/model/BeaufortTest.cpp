/*
 * Checks the lookup from a wind velocity in m/s to its Beaufort caption: the bounds of the rows,
 * full coverage of the velocity bar, and the empty result for a NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Beaufort.h"

namespace korbelin {
namespace {

std::string captionFor(double velocity) {
  return std::string(beaufortLabelFor(velocity).value_or("<none>"));
}

// Velocities are scroll-bar positions / 20; a bound belongs to the row it ends.
TEST(BeaufortLabelFor, NamesEachRowUpToAndIncludingItsUpperBound) {
  // The positions come mostly in pairs, the last of one row and the first of the next: 6 / 20 =
  // 0.3 is still calm, 7 / 20 = 0.35 is light air.
  const struct {
    int position;
    const char* caption;
  } cases[] = {
      {0, "0 calm"},
      {6, "0 calm"},
      {7, "1 light air"},
      {9, "1 light air"},
      {44, "1 light air"},
      {45, "2 light breeze"},
      {94, "2 light breeze"},
      {95, "3 gentle breeze"},
      {152, "3 gentle breeze"},
      {153, "4 moderate breeze"},
      {220, "4 moderate breeze"},
      {221, "5 fresh breeze"},
      {300, "5 fresh breeze"},
      {301, "6 strong breeze"},
      {383, "6 strong breeze"},
      {384, "7 moderate gale"},
      {410, "7 moderate gale"},
      {474, "7 moderate gale"},
      {475, "8 fresh gale"},
      {574, "8 fresh gale"},
      {575, "9 strong gale"},
      {674, "9 strong gale"},
      {675, "10 whole gale"},
      {786, "10 whole gale"},
      {787, "11 storm"},
      {898, "11 storm"},
      {899, "12 hurricane"},
      {1200, "12 hurricane"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captionFor(c.position / 20.0), c.caption) << "position " << c.position;
  }
}

TEST(BeaufortLabelFor, HasACaptionForEveryPositionOfTheVelocityBar) {
  for (int position = 0; position <= 1200; ++position) {
    EXPECT_TRUE(beaufortLabelFor(position / 20.0).has_value()) << position;
  }
}

// A NaN compares false with any bound, so no row may claim it, not even the open-ended last one.
TEST(BeaufortLabelFor, GivesNothingForANaN) {
  EXPECT_FALSE(beaufortLabelFor(std::nan("")).has_value());
}

}  // namespace
}  // namespace korbelin
