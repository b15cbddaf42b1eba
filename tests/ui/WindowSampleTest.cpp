// A sample of random events through the real window, each repeated on the
// model-level handlers of tests/plot (whose sweep covers every input): the
// window must show exactly what they show, and it must be sound.

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "plot/DisplayChecks.h"
#include "plot/ModelForm.h"
#include "ui/Form1.h"
#include "WindowDriver.h"

namespace korbelin {
namespace {

using test::Bar;
using test::ModelForm;
using test::WindowDriver;

// What differs between the window and the model-level form, and what is
// unsound in the window; one line each.
std::vector<std::string> differences(const WindowDriver& window, const ModelForm& model) {
  std::vector<std::string> out;
  for (const test::BarLayout& layout : test::barLayouts) {
    const int shown = window.bar(layout.bar)->value();
    if (shown != model.position(layout.bar)) {
      out.push_back(std::string(layout.name) + " at " + std::to_string(shown) + ", the model's at " +
                    std::to_string(model.position(layout.bar)));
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

TEST(WindowSample, RandomEventsShowWhatTheModelLevelHandlersShow) {
  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ModelForm model;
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
