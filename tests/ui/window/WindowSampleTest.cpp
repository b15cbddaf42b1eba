// A sample of random events through the real window, each repeated on the
// handlers on their own (whose sweep in tests/handlers covers every input):
// the window must pass every event to the right handler with the bar's
// position, so it shows exactly what they show, and it must be sound.

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "support/DisplayChecks.h"
#include "support/HandlerHarness.h"
#include "support/WindowDriver.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

using test::HandlerHarness;
using test::WindowDriver;

// What differs between the window and the handlers on their own, and what is
// unsound in the window; one line each.
std::vector<std::string> differences(const WindowDriver& window, const HandlerHarness& model) {
  std::vector<std::string> out;
  for (const BarRange& range : barRanges) {
    const int shown = window.bar(range.bar)->value();
    if (shown != model.position(range.bar)) {
      out.push_back(std::string(range.name) + " at " + std::to_string(shown) + ", the model's at " +
                    std::to_string(model.position(range.bar)));
    }
  }
  for (std::size_t i = 0; i < test::displayNames.size(); ++i) {
    const auto display = static_cast<DisplayId>(i);
    if (window.text(display) != model.displays().text(display)) {
      out.push_back(std::string(test::displayNames[i]) + " shows \"" + window.text(display) +
                    "\", the model's \"" + model.displays().text(display) + "\"");
    }
  }
  for (std::string& fault :
       test::displayFaults([&window](DisplayId display) { return window.text(display); })) {
    out.push_back(std::move(fault));
  }
  if (!window.showsATerrainPicture()) {
    out.emplace_back("no terrain picture");
  }
  return out;
}

TEST(WindowSample, RandomEventsShowWhatTheHandlersShowOnTheirOwn) {
  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  HandlerHarness model;
  WindowDriver window(form, 20261231, &model);
  ASSERT_TRUE(window.isComplete());

  std::string what = "start-up";
  constexpr int events = 400;
  for (int event = 0; event <= events; ++event) {
    const std::vector<std::string> found = differences(window, model);
    if (!found.empty()) {
      std::string report = "after event " + std::to_string(event) + ", " + what + ":";
      for (const std::string& line : found) {
        report += "\n  " + line;
      }
      FAIL() << report;
    }
    model.canvas().forgetRecords();
    what = window.randomEvent();
  }
}

}  // namespace
}  // namespace korbelin
