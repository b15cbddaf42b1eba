/*
 * Checks the wind force on the building, which is summed over height slices of 0.01 m with a
 * separate velocity law for each layer. One test pins the displayed forces and the slice counts
 * around the layer boundaries. Another compares sumBuildingForce with stepwiseForce, a plain
 * reference loop kept here, and demands identical bits. The two must therefore agree in the order
 * of their arithmetic, not just in their formula. The last test covers the pressure formula alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/BuildingLoad.h"
#include "model/NumberForms.h"
#include "model/VelocityLaws.h"
#include "support/DisplayLog.h"
#include "support/ModelRecords.h"

namespace korbelin {
namespace {

// The force sum evaluated the plain way: one law call per slice, each loop
// advancing z by repeated addition of the step.
ForceSlices stepwiseForce(WindModel& m) {
  // The force is accumulated in the model, so it has to start from zero, and the step must be set
  // before the loop ends below are derived from it.
  m.buildingForce = 0;
  m.integrationStep = 0.01;
  ForceSlices count;
  const auto loop = [&](double start, double end, auto law, int& slices) {
    // The heights come from a running sum, whose rounding decides whether a slice close to the end
    // still counts. Computing z as a multiple of the step could change the slice counts.
    for (double z = start; z <= end; z = z + m.integrationStep) {
      const double v = law(z);
      // The grouping is part of the reference: floating-point products depend on their order in
      // the last bits. At 10 m/s, 40 m width and density 1.29 a slice adds 1.29 * 10 * 40 * 0.01 *
      // 10 = 51.6 N.
      const double term = (((m.airDensity * v) * m.buildingWidth) * m.integrationStep) * v;
      m.buildingForce = m.buildingForce + term;
      ++slices;
    }
  };
  const auto law1 = [&](double z) { return v1(m, z); };
  const auto law2 = [&](double z) { return v2(m, z); };
  const auto law3 = [&](double z) { return v3(m, z); };
  const double h = m.buildingHeight;
  if (h < m.d1) {
    loop(0.0, h, law1, count.lowest);
  } else if (h <= m.d2) {
    // The lower layer ends one step early because the next loop starts at d1 itself; otherwise the
    // slice at d1 would be counted twice.
    const double end1 = m.d1 - m.integrationStep;
    loop(0.0, end1, law1, count.lowest);
    loop(m.d1, h, law2, count.wall);
  } else {
    const double end1 = m.d1 - m.integrationStep;
    const double end2 = m.d2 - m.integrationStep;
    loop(0.0, end1, law1, count.lowest);
    loop(m.d1, end2, law2, count.wall);
    loop(m.d2, h, law3, count.boundary);
  }
  return count;
}

// Stricter than ==, which treats 0.0 and -0.0 as equal; it also accepts two NaNs with the same
// bits.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct ForceCase {
  const char* name;
  double height;
  double width;
  double gradientVelocity;
  ForceSlices slices;
  const char* newton;
  const char* kgf;
};

// Class 3 (d1 3 m, d2 30 m), the cases around each layer boundary.
TEST(ComputeBuildingForce, SumsTheSlicesOfEachLayerAndShowsNewtonAndKgf) {
  // The loops include their end, so height 0 still takes one slice, and 7.5 m takes 300 below d1
  // plus 451 from 3 to 7.5 m. Rounding of the running sum drops some last slices: at 30.1 m exact
  // sums would give 2700 in the wall layer and 11 above it, but 2699 and 10 are expected.
  const ForceCase cases[] = {
      {"defaults", 7.5, 40, 20.5, {300, 451, 0}, "30192", "3079"},
      {"no height", 0, 40, 20.5, {1, 0, 0}, "0", "0"},
      {"below d1", 2.9, 40, 20.5, {291, 0, 0}, "6302", "643"},
      {"at d1", 3, 40, 20.5, {300, 1, 0}, "6720", "685"},
      {"at d2: no slice at 30", 30, 40, 20.5, {300, 2700, 0}, "211014", "21517"},
      {"above d2: no slice at 29.99", 30.1, 40, 20.5, {300, 2699, 10}, "211862", "21604"},
      {"highest, on above d3", 1000, 40, 20.5, {300, 2699, 97001}, "24622142", "2510760"},
      {"no width", 1000, 0, 20.5, {300, 2699, 97001}, "0", "0"},
      {"no wind", 1000, 40, 0, {300, 2699, 97001}, "0", "0"},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindModel m = test::modelFor(3, c.gradientVelocity);
    m.buildingHeight = c.height;
    m.buildingWidth = c.width;
    // Stale values on purpose: the results below hold only if the computation resets both the
    // force and the step.
    m.buildingForce = 123;
    m.integrationStep = 5;
    test::DisplayLog displays;
    computeBuildingForce(m, displays);
    EXPECT_EQ(displays.text(DisplayId::Text11), c.newton);
    EXPECT_EQ(displays.text(DisplayId::Text12), c.kgf);
    EXPECT_EQ(displays.writes().size(), 2U);
    EXPECT_EQ(m.integrationStep, 0.01);

    const ForceSlices slices = sumBuildingForce(m);
    EXPECT_EQ(slices.lowest, c.slices.lowest);
    EXPECT_EQ(slices.wall, c.slices.wall);
    EXPECT_EQ(slices.boundary, c.slices.boundary);
  }
}

TEST(SumBuildingForce, EqualsTheSliceBySliceSumToTheLastBit) {
  for (int n = 1; n <= 8; ++n) {
    const WindModel start = test::modelFor(n, 20.5);
    // The heights lie on and just beside the layer boundaries, where the choice of loops changes.
    // d3 is an integer, so it needs the explicit conversion: a braced list rejects the implicit
    // narrowing.
    const double heights[] = {0,
                              0.1,
                              start.d1 - 0.01,
                              start.d1,
                              start.d1 + 0.05,
                              7.5,
                              10,
                              20.3,
                              start.d2 - 0.1,
                              start.d2,
                              start.d2 + 0.1,
                              123.4,
                              double(start.d3),
                              1000};
    for (const double h : heights) {
      for (const double gv : {20.5, 59.95}) {
        SCOPED_TRACE(testing::Message() << "class " << n << ", " << h << " m, " << gv << " m/s");
        WindModel fast = test::modelFor(n, gv);
        fast.buildingHeight = h;
        fast.buildingWidth = 33.3;
        // Copied before either sum runs, so both start from the same record.
        WindModel plain = fast;
        const ForceSlices a = sumBuildingForce(fast);
        const ForceSlices b = stepwiseForce(plain);
        EXPECT_TRUE(sameBits(fast.buildingForce, plain.buildingForce))
            << fast.buildingForce << " vs " << plain.buildingForce;
        // Beyond the force, both ways must leave the same intermediate velocities behind in the
        // model.
        EXPECT_TRUE(sameBits(fast.frictionVelocity, plain.frictionVelocity));
        EXPECT_TRUE(sameBits(fast.velocityAtD1, plain.velocityAtD1));
        EXPECT_EQ(a.lowest, b.lowest);
        EXPECT_EQ(a.wall, b.wall);
        EXPECT_EQ(a.boundary, b.boundary);
      }
    }
  }
}

// A new record already holds the row of class 3, so no class is applied first. With density 1.29,
// 20.5 m/s gives 1.29 * 420.25 = 542.12, rounded to 542.
TEST(WindPressure, IsAirDensityTimesTheSquareOfTheVelocity) {
  WindModel m;
  EXPECT_EQ(roundHalfEven(windPressure(m, m.gradientVelocity), 0), 542);
  EXPECT_EQ(roundHalfEven(windPressure(m, v1(m, m.d1)), 0), 105);
  EXPECT_EQ(windPressure(m, 0), 0.0);
  EXPECT_DOUBLE_EQ(windPressure(m, 10), 129.0);
}

}  // namespace
}  // namespace korbelin
