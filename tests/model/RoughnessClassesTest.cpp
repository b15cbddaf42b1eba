/*
 * Checks how a roughness class number fills the wind model with its layer heights, roughness
 * length and exponent. The tests compare whole records through fields(), so a change to an
 * unrelated field is noticed too. They cover a new record, each class from 1 to 8, a repeated
 * application and numbers outside the table.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "model/RoughnessClasses.h"
#include "support/ModelRecords.h"

namespace korbelin {
namespace {

// Gathers the fields into one tuple, so that a single comparison covers them. A field added to the
// model goes unchecked until it is listed here.
auto fields(const WindModel& m) {
  return std::tuple(m.plotMargin, m.plotScale, m.scaleSetting, m.roughnessClass, m.d3, m.d2, m.d1,
                    m.z0, m.alpha, m.gradientVelocity, m.velocityAtD1, m.frictionVelocity,
                    m.buildingForce, m.buildingHeight, m.buildingWidth, m.airDensity,
                    m.integrationStep);
}

TEST(WindModel, StartsWithTheInputsOfStartUpAndTheRowOfClass3) {
  const WindModel m;
  EXPECT_EQ(fields(m), std::tuple(std::int16_t{400}, 0.0F, std::int16_t{10}, std::int16_t{3},
                                  std::int16_t{300}, 30.0, 3.0, 0.03, 0.181, 20.5, 0.0, 0.0, 0.0,
                                  7.5, 40.0, 1.29, 0.01));
}

struct ClassRow {
  int n;
  int d3;
  double alpha, z0, d2, d1;
};

// The lower layers follow from d3: d2 is a tenth and d1 a hundredth of it, so class 2 with 275 m
// gets 27.5 m and 2.75 m.
TEST(ApplyRoughnessClass, SetsTheRowOfEveryClassAndDerivesTheLowerLayers) {
  const ClassRow rows[] = {
      {1, 250, 0.104, 0.0002, 25, 2.5}, {2, 275, 0.144, 0.005, 27.5, 2.75},
      {3, 300, 0.181, 0.03, 30, 3},     {4, 350, 0.213, 0.1, 35, 3.5},
      {5, 400, 0.245, 0.25, 40, 4},     {6, 450, 0.273, 0.5, 45, 4.5},
      {7, 475, 0.313, 1, 47.5, 4.75},   {8, 500, 0.363, 2, 50, 5},
  };
  for (const ClassRow& row : rows) {
    SCOPED_TRACE(row.n);
    const WindModel m = test::modelFor(row.n);
    EXPECT_EQ(m.d3, row.d3);
    EXPECT_EQ(m.alpha, row.alpha);
    EXPECT_EQ(m.z0, row.z0);
    EXPECT_EQ(m.d2, row.d2);
    EXPECT_EQ(m.d1, row.d1);
    // The velocity table's 10 m and 20 m always lie in the wall layer, 1 m below it.
    EXPECT_LT(m.d1, 10.0);
    EXPECT_GT(m.d2, 20.0);
    EXPECT_GT(m.d1, 1.0);

    // Applying the same class again must change nothing, since a redraw applies it each time.
    WindModel twice = m;
    applyRoughnessClass(twice);
    EXPECT_EQ(fields(twice), fields(m));
  }
}

TEST(ApplyRoughnessClass, ChangesNothingOnANewRecord) {
  WindModel m;
  applyRoughnessClass(m);
  EXPECT_EQ(fields(m), fields(WindModel{}));
}

TEST(ApplyRoughnessClass, KeepsTheLastClassForANumberOutsideTheTable) {
  // The numbers next to both ends of the table, a negative one, and the largest that 16 bits can
  // hold.
  for (const int outside : {0, 9, -1, 32767}) {
    SCOPED_TRACE(outside);
    // Class 5 differs from the start-up class 3, so falling back to the start values would show as
    // 300 instead of 400.
    WindModel m = test::modelFor(5);
    m.roughnessClass = static_cast<std::int16_t>(outside);
    applyRoughnessClass(m);
    EXPECT_EQ(m.d3, 400);
    EXPECT_EQ(m.alpha, 0.245);
    EXPECT_EQ(m.z0, 0.25);
    EXPECT_EQ(m.d2, 40.0);
    EXPECT_EQ(m.d1, 4.0);
  }
  EXPECT_EQ(roughnessClassRow(0), nullptr);
  EXPECT_EQ(roughnessClassRow(9), nullptr);
}

}  // namespace
}  // namespace korbelin
