/*
 * Checks how numbers become text for the displays and the plot, and how they are rounded.
 * displayNumber gives the bare digits, printedNumber adds the blanks around them, and
 * roundHalfEven returns a number rather than text. The last test repeats a few cases under another
 * locale.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "model/NumberForms.h"

namespace korbelin {
namespace {

// The text carries at most 15 significant digits: 0.1 + 0.2 loses its binary error and reads 0.3,
// and longer whole numbers are filled up with zeros. Negative zero loses its sign.
TEST(DisplayNumber, WritesDigitsWithoutBlankOrTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {0.05, "0.05"},
      {20.5, "20.5"},
      {1000, "1000"},
      {0, "0"},
      {-0.0, "0"},
      {-5, "-5"},
      {7.5, "7.5"},
      {24622142, "24622142"},
      {2.75, "2.75"},
      {4.75, "4.75"},
      {0.1 + 0.2, "0.3"},
      {1e-5, "0.00001"},
      {1e15, "1000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {9.999999999999999, "10"},
      {750 / 10.0, "75"},
      {1 / 3.0, "0.333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(displayNumber(c.value), c.text) << c.text;
  }
}

TEST(PrintedNumber, PutsABlankOrMinusBeforeAndOneBlankAfter) {
  EXPECT_EQ(printedNumber(300), " 300 ");
  EXPECT_EQ(printedNumber(2.75), " 2.75 ");
  EXPECT_EQ(printedNumber(27.5), " 27.5 ");
  EXPECT_EQ(printedNumber(0), " 0 ");
  EXPECT_EQ(printedNumber(-0.0), " 0 ");
  EXPECT_EQ(printedNumber(-5), "-5 ");
}

// Exact ties go to the even digit, so 0.125 gives 0.12 and 0.375 gives 0.38.
TEST(RoundHalfEven, DecidesOnTheExactBinaryValue) {
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {0.5, 0, 0},
      {0.125, 2, 0.12},
      {0.375, 2, 0.38},
      {8.485011, 2, 8.49},
      // 2.675 and 1.005 are stored just below the tie.
      {2.675, 2, 2.67},
      {1.005, 2, 1.0},
      {30191.6, 0, 30192},
      {13.51231, 2, 13.51},
      {0.78244, 4, 0.7824},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.rounded) << c.value << " at " << c.decimals;
  }
}

// The displays and the plot agree on a point whatever the user's locale.
TEST(NumberForms, UseAPointInEveryLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string saved = previous ? previous : "C";
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
    // setlocale returns null for a locale that is not installed, so the first available name wins.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      switched = true;
      break;
    }
  }
  EXPECT_EQ(displayNumber(20.5), "20.5");
  EXPECT_EQ(printedNumber(47.5), " 47.5 ");
  EXPECT_EQ(roundHalfEven(9.005011, 2), 9.01);
  // The locale is process-wide, so it is restored before the skip, which leaves the function. The
  // checks above are expectations, so a failure there still reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
  if (!switched) {
    GTEST_SKIP() << "no other locale installed";
  }
}

}  // namespace
}  // namespace korbelin
