// What readers are told as the window changes: the events Qt's bridge
// passes on, and the notifications that readers speak wherever their focus
// is. These need Qt's bridge to be active (in_screen_reader_session.sh).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowReader.h"
#include "support/WindowDriver.h"

namespace korbelin {
namespace {

using test::str;

// The events readers would be sent, one line each: "Label24 name: Beaufort
// force: 0 calm", "Text2 text: 20.5 -> 0", "HScroll2 value".
std::vector<std::string>& heard() {
  static std::vector<std::string> events;
  return events;
}

void recordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  const std::string name = event->object() ? str(event->object()->objectName()) : "?";
  if (source != nullptr && source->role() == QAccessible::EditableText &&
      event->type() != QAccessible::NameChanged) {
    return;  // the boxes' texts and carets as Qt's line edit tells them
  }
  switch (event->type()) {
    case QAccessible::NameChanged:
      heard().push_back(name + " name: " + str(source->text(QAccessible::Name)));
      break;
    case QAccessible::DescriptionChanged:
      heard().push_back(name + " description");
      break;
    case QAccessible::ValueChanged:
      heard().push_back(name + " value");
      break;
    case QAccessible::ObjectShow:
      heard().push_back(name + " shows " + str(source->text(QAccessible::Name)) + " as " +
                        (source->role() == QAccessible::Notification ? "notification" : "?"));
      break;
    case QAccessible::TextUpdated: {
      const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      heard().push_back(name + " text: " + str(update->textRemoved()) + " -> " +
                        str(update->textInserted()));
      break;
    }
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

  // What is heard of a move, once the window has settled.
  std::vector<std::string> heardOf(const std::function<void()>& move) {
    heard().clear();
    move();
    QApplication::processEvents();
    return heard();
  }

  QAccessible::UpdateHandler bridge;
};

void arrow(QScrollBar* bar) {
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    test::WindowDriver::pointOf(bar, QStyle::SC_ScrollBarAddLine));
}

// One move of each bar, by mouse or key, and all that readers are told of
// it: the events of every control that changed, once each, and one
// notification of the changes that readers speak wherever their focus is.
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
        "Label5 name: Top of the boundary layer: 500 m", "Label5 text: 300 -> 500",
        "Label6 name: Top of the wall layer: 50 m", "Label6 text: 30 -> 50",
        "Label9 name: Top of the lowest layer: 5 m", "Label9 text: 3 -> 5",
        "Picture1 description",
        "Announcements name: " + terrainAndLayers,
        "Announcements shows " + terrainAndLayers + " as notification"}},
      {"VScroll1", arrow, {"VScroll1 value", "Picture1 description"}},
      {"VScroll2", key(Qt::Key_Up),
       {"VScroll2 value", "Picture1 description",
        "Announcements name: Force, N: 2214; Force, kgf: 226",
        "Announcements shows Force, N: 2214; Force, kgf: 226 as notification"}},
      // The width is not in the plot's description.
      {"HScroll3", arrow,
       {"HScroll3 value", "Announcements name: Force, N: 2220",
        "Announcements shows Force, N: 2220 as notification"}},
      {"HScroll2", key(Qt::Key_Home),
       {"HScroll2 value", "Label24 name: Beaufort force: 0 calm",
        "Label24 text: 7 moderate gale -> 0 calm", "Picture1 description",
        "Announcements name: Beaufort force: 0 calm; Force, N: 0; Force, kgf: 0",
        "Announcements shows Beaufort force: 0 calm; Force, N: 0; Force, kgf: 0 as notification"}},
  };
  // clang-format on
  for (const auto& m : moves) {
    SCOPED_TRACE(m.bar);
    EXPECT_EQ(heardOf([&] { m.move(bar(m.bar)); }), m.hears);
  }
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
  EXPECT_EQ(shown.back(), "Announcements shows Force, N: 2151 as notification");
}

}  // namespace
}  // namespace korbelin
