// The whole program through its real handlers, driven through every input it
// can get: each position of each scroll bar, and a long random walk over all of
// them and the plot click. After every step the displays and the drawing must
// be sound (see support/DisplayChecks.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/DisplayChecks.h"
#include "support/HandlerHarness.h"

namespace korbelin {
namespace {

using test::HandlerHarness;

// Reports every fault of the form's displays and of what was drawn since the
// last step; false when there was one, so that a sweep stops at its first
// unsound step rather than repeating it thousands of times.
bool isSound(HandlerHarness& form, const std::string& step) {
  std::vector<std::string> faults =
      test::displayFaults([&form](DisplayId id) { return form.displays().text(id); });
  for (std::string& fault : test::canvasFaults(form.canvas())) {
    faults.push_back(std::move(fault));
  }
  form.canvas().forgetRecords();
  if (faults.empty()) {
    return true;
  }
  std::string report = "after " + step + ":";
  for (const std::string& fault : faults) {
    report += "\n  " + fault;
  }
  ADD_FAILURE() << report;
  return false;
}

std::string describe(Bar bar, int position) {
  return std::string(rangeOf(bar).name) + " = " + std::to_string(position);
}

// The positions of one bar in runs of at most a thousand, so that the long
// bars sweep in parallel.
struct PositionRun {
  Bar bar;
  int first;
  int last;
};

// Also the name of the run in CTest.
void PrintTo(const PositionRun& run, std::ostream* out) {
  *out << rangeOf(run.bar).name << " " << run.first << " to " << run.last;
}

std::vector<PositionRun> positionRuns() {
  constexpr int longestRun = 1000;
  std::vector<PositionRun> runs;
  for (const BarRange& range : barRanges) {
    const int count = range.maximum - range.minimum + 1;
    const int parts = (count + longestRun - 1) / longestRun;
    for (int part = 0; part < parts; ++part) {
      runs.push_back({range.bar, range.minimum + part * count / parts,
                      range.minimum + (part + 1) * count / parts - 1});
    }
  }
  return runs;
}

class EveryPosition : public testing::TestWithParam<PositionRun> {};

TEST_P(EveryPosition, OfTheBarWithTheOthersAtTheirStartIsSound) {
  const PositionRun& run = GetParam();
  HandlerHarness form;
  ASSERT_TRUE(isSound(form, "start-up"));
  for (int position = run.first; position <= run.last; ++position) {
    form.setBar(run.bar, position);
    ASSERT_EQ(form.position(run.bar), position);
    if (!isSound(form, describe(run.bar, position))) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InputSweep, EveryPosition, testing::ValuesIn(positionRuns()));

// Random walks from start-up, each with its own fixed seed.
class RandomWalk : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomWalk, OverAllBarsAndClicksIsSound) {
  std::mt19937 random(GetParam());
  // A number from 0 to n - 1, the same with every standard library.
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<std::uint32_t>(n));
  };
  HandlerHarness form;
  constexpr int steps = 750;
  for (int step = 0; step < steps; ++step) {
    const int event = below(static_cast<int>(barRanges.size()) + 1);
    std::string what;
    if (event == static_cast<int>(barRanges.size())) {
      form.click();
      what = "a click on the plot";
    } else {
      const BarRange& range = barRanges[static_cast<std::size_t>(event)];
      const int span = range.maximum - range.minimum;
      // One move in eight goes to an end of the range, where faults gather.
      const int position = below(8) == 0 ? (below(2) == 0 ? range.minimum : range.maximum)
                                         : range.minimum + below(span + 1);
      form.setBar(range.bar, position);
      what = describe(range.bar, position);
    }
    if (!isSound(form, "step " + std::to_string(step) + ", " + what)) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InputSweep, RandomWalk, testing::Values(20261230U, 1U, 4242U, 987654321U));

}  // namespace
}  // namespace korbelin
