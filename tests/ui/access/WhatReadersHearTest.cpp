// What readers are told as the window changes: the events Qt's bridge
// passes on, and the notifications that readers speak wherever their focus
// is. These need Qt's bridge to be active (in_screen_reader_session.sh).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowReader.h"
#include "support/WindowDriver.h"
#include "ui/access/Accessibility.h"
#include "ui/controls/QtVersions.h"

namespace korbelin {
namespace {

using test::str;

// The events readers would be sent, one line each: "Label24 name: Beaufort
// force: 0 calm", "Text2 text: 20.5 -> 0", "HScroll2 value".
std::vector<std::string>& heard() {
  static std::vector<std::string> events;
  return events;
}

// As Qt's bridge passes them on: none of a text that has no text for
// readers, and an announcement, whichever way it is made, as "announced:
// ...".
void recordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  const std::string name = event->object() ? str(event->object()->objectName()) : "?";
  const bool notification = source != nullptr && source->role() == QAccessible::Notification;
  switch (event->type()) {
    case QAccessible::NameChanged:
      if (!notification) {
        heard().push_back(name + " name: " + str(source->text(QAccessible::Name)));
      }
      break;
    case QAccessible::DescriptionChanged:
      heard().push_back(name + " description");
      break;
    case QAccessible::ValueChanged:
      heard().push_back(name + " value");
      break;
    case QAccessible::ObjectShow:
      if (notification) {
        heard().push_back("announced: " + str(source->text(QAccessible::Name)));
      }
      break;
#if KORBELIN_QT_ANNOUNCES
    case QAccessible::Announcement:
      heard().push_back("announced: " +
                        str(static_cast<QAccessibleAnnouncementEvent*>(event)->message()));
      break;
#endif
    case QAccessible::TextUpdated:
      if (source->textInterface() != nullptr) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard().push_back(name + " text: " + str(update->textRemoved()) + " -> " +
                          str(update->textInserted()));
      }
      break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
      if (source->textInterface() != nullptr) {
        heard().push_back(name + " event " + std::to_string(event->type()));
      }
      break;
    case QAccessible::Focus:
    case QAccessible::StateChanged:
    case QAccessible::LocationChanged:
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectReorder:
      break;  // what any widget raises as it is shown, moved or focused
    default:
      heard().push_back(name + " event " + std::to_string(event->type()));
      break;
  }
}

class WhatReadersHear : public test::WindowReader {
 protected:
  WhatReadersHear() : bridge(QAccessible::installUpdateHandler(recordEvent)) { heard().clear(); }
  ~WhatReadersHear() override { QAccessible::installUpdateHandler(bridge); }

  void SetUp() override {
    ASSERT_TRUE(QAccessible::isActive())
        << "no accessibility bridge: run the tests through in_screen_reader_session.sh";
  }

  // What is heard of a move, once the moves have settled, by a reader who
  // has read the bars' descriptions.
  std::vector<std::string> heardOf(const std::function<void()>& move) {
    for (const char* name : {"HScroll1", "HScroll2", "HScroll3", "VScroll1", "VScroll2"}) {
      reader(name)->text(QAccessible::Description);
    }
    heard().clear();
    move();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasChangesToTell(*form); }));
    return heard();
  }

  QAccessible::UpdateHandler bridge;
};

void arrow(QScrollBar* bar) {
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    test::WindowDriver::pointOf(bar, QStyle::SC_ScrollBarAddLine));
}

// One move of each bar, by mouse or key, and all that readers are told of
// it: the bar's new value at once; once the moves settle, every box that
// changed, the plot's new description, and one notification of the changes
// that readers speak wherever their focus is.
TEST_F(WhatReadersHear, OneMoveOfEachBar) {
  const auto key = [](Qt::Key k) { return [k](QScrollBar* b) { QTest::keyClick(b, k); }; };
  const std::string terrainAndLayers =
      "Terrain picture of class 8: city centre with high- and low-rise buildings; Top of the "
      "boundary layer: 500 m; Top of the wall layer: 50 m; Top of the lowest layer: 5 m; Force, N: "
      "2145; Force, kgf: 219";
  // clang-format off
  const struct {
    const char* bar;
    std::function<void(QScrollBar*)> move;
    std::vector<std::string> hears;
  } moves[] = {
      {"HScroll1", key(Qt::Key_End),
       {"HScroll1 value",
        "Image1 name: Terrain picture of class 8: city centre with high- and low-rise buildings",
        "Label5 name: Top of the boundary layer: 500 m", "Label6 name: Top of the wall layer: 50 m",
        "Label9 name: Top of the lowest layer: 5 m",
        "Text1 text: 3 -> 8", "Text4 text: 13.51 -> 8.86", "Text5 text: 12.72 -> 6.34",
        "Text6 text: 11.36 -> 4.43", "Text7 text: 9.01 -> 2.52", "Text8 text: 5 -> 0.91",
        "Text11 text: 30192 -> 2145", "Text12 text: 3079 -> 219", "HScroll1 description",
        "VScroll2 description", "HScroll3 description", "Picture1 description",
        "announced: " + terrainAndLayers}},
      {"VScroll1", arrow, {"VScroll1 value", "Text3 text: 10 -> 11", "Picture1 description"}},
      {"VScroll2", key(Qt::Key_Up),
       {"VScroll2 value", "Text9 text: 7.5 -> 7.6", "Text11 text: 2145 -> 2214",
        "Text12 text: 219 -> 226", "VScroll2 description", "HScroll3 description",
        "Picture1 description", "announced: Force, N: 2214; Force, kgf: 226"}},
      // The width is not in the plot's description; the force in kgf stays.
      {"HScroll3", arrow,
       {"HScroll3 value", "Text10 text: 40 -> 40.1", "Text11 text: 2214 -> 2220",
        "VScroll2 description", "HScroll3 description", "announced: Force, N: 2220"}},
      {"HScroll2", key(Qt::Key_Home),
       {"HScroll2 value", "Label24 name: Beaufort force: 0 calm", "Text2 text: 20.5 -> 0",
        "Text4 text: 8.86 -> 0", "Text5 text: 6.34 -> 0", "Text6 text: 4.43 -> 0",
        "Text7 text: 2.52 -> 0", "Text8 text: 0.91 -> 0", "Text11 text: 2220 -> 0",
        "Text12 text: 226 -> 0", "HScroll2 description", "VScroll2 description",
        "HScroll3 description", "Picture1 description",
        "announced: Beaufort force: 0 calm; Force, N: 0; Force, kgf: 0"}},
  };
  // clang-format on
  for (const auto& m : moves) {
    SCOPED_TRACE(m.bar);
    EXPECT_EQ(heardOf([&] { m.move(bar(m.bar)); }), m.hears);
  }
}

// A burst of quick moves: each is heard by the bar's value alone, and once
// the moves settle, each box's change and the final state, once.
TEST_F(WhatReadersHear, ABurstOfMovesIsToldOnceItsFinalState) {
  QScrollBar* velocity = bar("HScroll2");
  const std::vector<std::string> burst = heardOf([&] {
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(velocity, Qt::Key_Right);
    }
  });
  EXPECT_EQ(velocity->value(), 420);
  const auto text = [&](const char* box) {
    return str(qobject_cast<QLineEdit*>(control(box))->text());
  };
  std::vector<std::string> hears(10, "HScroll2 value");
  for (const char* box :
       {"Text2", "Text4", "Text5", "Text6", "Text7", "Text8", "Text11", "Text12"}) {
    hears.push_back(std::string(box) + " text: ");
  }
  hears.push_back("VScroll2 description");  // the force they drive
  hears.push_back("HScroll3 description");
  hears.push_back("Picture1 description");
  hears.push_back("announced: Force, N: " + text("Text11") + "; Force, kgf: " + text("Text12"));
  ASSERT_EQ(burst.size(), hears.size());
  for (std::size_t i = 0; i < burst.size(); ++i) {
    EXPECT_EQ(burst[i].substr(0, hears[i].size()), hears[i]);
  }
  EXPECT_EQ(burst[10], "Text2 text: 20.5 -> 21");
}

// While the window is hidden nothing is announced, and what changed then
// is not told later as if it were new.
TEST_F(WhatReadersHear, NothingWhileTheWindowIsHidden) {
  form->hide();
  for (const std::string& event : heardOf([&] { QTest::keyClick(bar("HScroll1"), Qt::Key_End); })) {
    EXPECT_EQ(event.find("Announcements"), std::string::npos) << event;
  }
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  const std::vector<std::string> shown = heardOf([&] { arrow(bar("HScroll3")); });
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "announced: Force, N: 2151");
}

}  // namespace
}  // namespace korbelin
