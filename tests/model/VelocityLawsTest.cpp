/*
 * Checks the three velocity laws and the six-row table built from them against reference values
 * and against relations between the laws. The models come from test::modelFor, which takes a
 * roughness class from 1 to 8 and, where it matters, a gradient velocity. Two tests pin figures at
 * 20.5 m/s; the others loop over the eight classes and check how the laws join at the layer tops
 * and scale with the gradient velocity. The model also carries results, frictionVelocity and
 * velocityAtD1, which the tests read after calling the laws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberForms.h"
#include "model/VelocityLaws.h"
#include "support/ModelRecords.h"

namespace korbelin {
namespace {

struct TableCase {
  int n;
  const char* d2Row;
  const char* row20;
  const char* row10;
  const char* d1Row;
  const char* row1;
  double frictionVelocity;  // to 4 decimals
};

// The velocity table at 20.5 m/s, as the displays show it.
TEST(VelocityTable, ShowsTheSixRowsOfEveryClassAt20Point5) {
  const TableCase cases[] = {
      {1, "16.14", "15.84", "14.88", "12.98", "8.31", 0.5502},
      {2, "14.71", "14.16", "12.98", "10.77", "6.41", 0.6830},
      {3, "13.51", "12.72", "11.36", "9.01", "5", 0.7824},
      {4, "12.55", "11.35", "9.86", "7.62", "3.73", 0.8568},
      {5, "11.67", "10.08", "8.49", "6.38", "2.79", 0.9201},
      {6, "10.93", "8.96", "7.27", "5.34", "2.11", 0.9713},
      {7, "9.97", "7.74", "5.95", "4.02", "1.52", 1.0332},
      {8, "8.86", "6.34", "4.43", "2.52", "0.91", 1.1008},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.n);
    WindModel m = test::modelFor(c.n);
    const auto rows = velocityTable(m);
    EXPECT_EQ(rows[0].height, m.d3);
    EXPECT_EQ(rows[1].height, m.d2);
    EXPECT_EQ(rows[2].height, 20.0);
    EXPECT_EQ(rows[3].height, 10.0);
    EXPECT_EQ(rows[4].height, m.d1);
    EXPECT_EQ(rows[5].height, 1.0);
    EXPECT_EQ(displayNumber(rows[0].velocity), "20.5");
    EXPECT_EQ(displayNumber(rows[1].velocity), c.d2Row);
    EXPECT_EQ(displayNumber(rows[2].velocity), c.row20);
    EXPECT_EQ(displayNumber(rows[3].velocity), c.row10);
    EXPECT_EQ(displayNumber(rows[4].velocity), c.d1Row);
    EXPECT_EQ(displayNumber(rows[5].velocity), c.row1);
    // Read after the table has been computed, and rounded half-even to 4 decimals so that the
    // comparison can be exact: class 3 gives 0.78244, hence 0.7824.
    EXPECT_EQ(roundHalfEven(m.frictionVelocity, 4), c.frictionVelocity);
  }
}

TEST(VelocityLaws, GiveTheClass3ProfileAt20Point5) {
  WindModel m = test::modelFor(3);
  constexpr double tolerance = 0.00001;
  EXPECT_NEAR(v2(m, m.d2), 13.51231, tolerance);
  EXPECT_NEAR(v2(m, 20), 12.71918, tolerance);
  EXPECT_NEAR(v2(m, 10), 11.36331, tolerance);
  EXPECT_NEAR(m.frictionVelocity, 0.78244, tolerance);
  EXPECT_NEAR(v1(m, m.d1), 9.00821, tolerance);
  EXPECT_NEAR(m.velocityAtD1, 9.00821, tolerance);
  EXPECT_NEAR(v1(m, 1), 5.00456, tolerance);
  EXPECT_NEAR(v3(m, m.d2), 13.51306, tolerance);
  // Carried on above d2, the wall law falls short of the gradient velocity: at d3 it gives
  // 18.01641, not 20.5.
  EXPECT_NEAR(v2(m, m.d3), 18.01641, tolerance);
  EXPECT_EQ(v1(m, 0), 0.0);
}

TEST(VelocityLaws, MeetAtTheLayerTops) {
  for (int n = 1; n <= 8; ++n) {
    // 0.05 and 60 m/s are the smallest non-zero and the largest velocity of the scroll bar, which
    // moves in steps of 1/20 m/s.
    for (const double gv : {0.05, 7.35, 20.5, 44.95, 60.0}) {
      SCOPED_TRACE(testing::Message() << "class " << n << ", " << gv << " m/s");
      WindModel m = test::modelFor(n, gv);
      EXPECT_EQ(v1(m, m.d1), v2(m, m.d1));
      EXPECT_EQ(v3(m, m.d3), gv);
      EXPECT_LT(v2(m, m.d3), gv);
    }
  }
}

TEST(VelocityLaws, DifferAtD2ByARatioThatTheVelocityDoesNotChange) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    WindModel slow = test::modelFor(n, 3.0);
    WindModel fast = test::modelFor(n, 20.5);
    // The two laws do not meet exactly at d2. For class 3 they give 13.51306 and 13.51231, a ratio
    // of about 0.00006.
    const double ratio = v3(fast, fast.d2) / v2(fast, fast.d2) - 1;
    EXPECT_NEAR(v3(slow, slow.d2) / v2(slow, slow.d2) - 1, ratio, 1e-12);
    EXPECT_LT(std::fabs(v3(fast, fast.d2) - v2(fast, fast.d2)), 0.03);
    if (n == 8) {
      EXPECT_NEAR(ratio, 0.0032, 0.00005);
    } else if (n == 5) {
      EXPECT_NEAR(ratio, -0.00105, 0.00005);
    } else {
      EXPECT_LT(std::fabs(ratio), 0.00062);
    }
  }
}

TEST(VelocityLaws, AreProportionalToTheGradientVelocity) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    WindModel calm = test::modelFor(n, 0.0);
    for (const auto& row : velocityTable(calm)) {
      EXPECT_EQ(row.velocity, 0.0);
    }
    EXPECT_EQ(calm.frictionVelocity, 0.0);

    // Doubling a binary floating-point number changes its exponent and nothing else, so the laws
    // can be compared with exact equality here; a factor such as 3 would need a tolerance.
    WindModel once = test::modelFor(n, 13.45);
    WindModel doubled = test::modelFor(n, 26.9);
    // The cast gives the list one element type, which a braced list in a range-for needs.
    for (const double z : {0.5, once.d1, 10.0, once.d2, 123.4, double(once.d3)}) {
      EXPECT_EQ(v3(doubled, z), 2 * v3(once, z));
      if (z >= once.d1) {
        EXPECT_EQ(v2(doubled, z), 2 * v2(once, z));
      } else {
        EXPECT_EQ(v1(doubled, z), 2 * v1(once, z));
      }
    }
  }
}

}  // namespace
}  // namespace korbelin
