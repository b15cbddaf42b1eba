// A long random run through the real window: it must stay sound, and once
// the first thousand events have filled every cache, resident memory must
// stay flat.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <iostream>
#include <string>
#include <vector>

#include "support/DisplayChecks.h"
#include "support/ProcessMemory.h"
#include "support/WindowDriver.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

TEST(Soak, TwentyThousandRandomEventsLeaveTheWindowSoundAndItsMemoryFlat) {
  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  test::WindowDriver window(form, 20261230);
  ASSERT_TRUE(window.isComplete());

  constexpr int events = 20000;
  constexpr int warmUp = 1000;
  constexpr int paintEvery = 25;  // the window repaints as it would between a person's moves
  constexpr int checkEvery = 250;
  long long afterWarmUp = 0;
  for (int event = 1; event <= events; ++event) {
    const std::string what = window.randomEvent();
    if (event % paintEvery == 0) {
      QCoreApplication::processEvents();
    }
    if (event % checkEvery == 0) {
      const std::vector<std::string> faults =
          test::displayFaults([&window](DisplayId display) { return window.text(display); });
      ASSERT_TRUE(faults.empty()) << "after event " << event << ", " << what << ": "
                                  << faults.front();
      ASSERT_TRUE(window.showsATerrainPicture()) << "after event " << event << ", " << what;
    }
    if (event == warmUp) {
      afterWarmUp = test::residentBytes();
    }
  }
  const long long growth = test::residentBytes() - afterWarmUp;
  RecordProperty("ResidentGrowthBytes", std::to_string(growth));
  std::cout << "resident memory after " << warmUp << " events: " << afterWarmUp / 1024
            << " KiB, grown by " << growth / 1024 << " KiB over the next " << events - warmUp
            << " events\n";
  if (test::underAddressSanitizer) {
    std::cout << "built with AddressSanitizer: resident memory not judged\n";
  } else {
    ASSERT_GT(afterWarmUp, 0) << "/proc/self/statm is not readable";
    EXPECT_LT(growth, 1024 * 1024) << "resident memory grew by " << growth << " bytes";
  }
}

}  // namespace
}  // namespace korbelin
