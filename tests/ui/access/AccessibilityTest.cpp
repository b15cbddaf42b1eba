// What a screen reader finds in the window and hears from it, through Qt's
// accessibility interfaces, the ones its platform bridge serves to readers.
// The window is moved by mouse clicks and keys, as a user moves it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/WindowDriver.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

QAccessibleInterface* interfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::string str(const QString& text) { return text.toStdString(); }

// The events readers would be sent, one line each: "Label24 name: Beaufort
// force: 0 calm", "Text2 text: 20.5 -> 0", "HScroll2 value".
std::vector<std::string>& heard() {
  static std::vector<std::string> events;
  return events;
}

void recordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  const std::string name = event->object() ? str(event->object()->objectName()) : "?";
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
    default:
      break;
  }
}

class AccessibilityTest : public testing::Test {
 protected:
  AccessibilityTest() : form(std::make_unique<Form1>()) {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  QWidget* control(const char* name) const {
    auto* widget = form->findChild<QWidget*>(QLatin1String(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
    }
    return widget;
  }
  QAccessibleInterface* reader(const char* name) const { return interfaceOf(control(name)); }
  QScrollBar* bar(const char* name) const { return qobject_cast<QScrollBar*>(control(name)); }

  std::unique_ptr<Form1> form;
};

// What each control says after start-up: role, name, and what it reads
// (a bar's value, a box's number, a caption's text as it stands), with the
// captions that label it.
TEST_F(AccessibilityTest, EveryControlSaysWhatItShows) {
  // clang-format off
  const struct {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* reads;
    std::vector<const char*> labelledBy;
  } says[] = {
      {"Form1", QAccessible::Window, "Korbelin", "", {}},
      {"HScroll2", QAccessible::ScrollBar, "Gradient velocity, m/s", "20.5 m/s", {}},
      {"VScroll2", QAccessible::ScrollBar, "Building height, m", "7.5 m", {}},
      {"HScroll3", QAccessible::ScrollBar, "Building width, m", "40 m", {}},
      {"HScroll1", QAccessible::ScrollBar, "Roughness class, 1 to 8", "3", {}},
      {"VScroll1", QAccessible::ScrollBar, "Display scale, 1 to 20", "10", {}},
      {"Label24", QAccessible::StaticText, "Beaufort force: 7 moderate gale", "7 moderate gale", {}},
      {"Label5", QAccessible::StaticText, "Top of the boundary layer: 300 m", "300", {}},
      {"Label6", QAccessible::StaticText, "Top of the wall layer: 30 m", "30", {}},
      {"Label9", QAccessible::StaticText, "Top of the lowest layer: 3 m", "3", {}},
      {"Label7", QAccessible::StaticText, "Reference height: 20 m", "20", {}},
      {"Label2", QAccessible::StaticText, "Velocity m/sec", "Velocity m/sec", {}},
      {"Label11", QAccessible::StaticText, "Unit of the plot's heights: m", "m ", {}},
      {"Label22", QAccessible::StaticText, "If this roughness extends endless",
       "If this roughness extends endless", {}},
      {"Text2", QAccessible::EditableText, "Velocity at the top of the boundary layer, m/s", "20.5",
       {"Label5"}},
      {"Text5", QAccessible::EditableText, "Velocity at 20 m, m/s", "12.72", {"Label7"}},
      {"Text3", QAccessible::EditableText, "Display scale", "10", {"Label4"}},
      {"Text9", QAccessible::EditableText, "Building height, m", "7.5", {"Label16", "Label20"}},
      {"Text11", QAccessible::EditableText, "Force, N", "30192", {"Label18", "Label19"}},
      {"Text12", QAccessible::EditableText, "Force, kgf", "3079", {"Label23"}},
      {"Picture1", QAccessible::Chart, "Wind profile plot", "", {}},
      {"Image1", QAccessible::Graphic,
       "Terrain picture of class 3: open flat grassland, a few isolated obstacles", "", {}},
  };
  // clang-format on
  for (const auto& c : says) {
    SCOPED_TRACE(c.control);
    QAccessibleInterface* iface =
        c.control == std::string("Form1") ? interfaceOf(form.get()) : reader(c.control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(str(iface->text(QAccessible::Name)), c.name);
    if (QAccessibleTextInterface* text = iface->textInterface()) {
      EXPECT_EQ(str(text->text(0, text->characterCount())), c.reads);
    } else {
      EXPECT_EQ(str(iface->text(QAccessible::Value)), c.reads);
    }
    std::vector<std::string> labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
      labels.push_back(str(label->object()->objectName()));
      // And the caption says which box it labels.
      bool labelsBack = false;
      for (const auto& [box, back] : label->relations(QAccessible::Labelled)) {
        labelsBack = labelsBack || box->object() == iface->object();
      }
      EXPECT_TRUE(labelsBack) << str(label->object()->objectName());
    }
    EXPECT_EQ(labels, std::vector<std::string>(c.labelledBy.begin(), c.labelledBy.end()));
  }
}

TEST_F(AccessibilityTest, TheBoxesReadAsReadOnlyTextNotAsFields) {
  for (const char* name : test::displayNames) {
    if (name[0] != 'T') {
      continue;  // the captions among the displays
    }
    SCOPED_TRACE(name);
    EXPECT_FALSE(control(name)->isEnabled());  // as laid out
    QAccessibleInterface* box = reader(name);
    const QAccessible::State state = box->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    EXPECT_FALSE(state.focusable);
    EXPECT_FALSE(state.disabled);
    EXPECT_EQ(box->editableTextInterface(), nullptr);
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_FALSE(box->relations(QAccessible::Label).isEmpty());
  }
}

// Each bar's range and step in its unit, and a description only where it
// says more than the name.
TEST_F(AccessibilityTest, BarsCountInTheirOwnUnits) {
  // clang-format off
  const struct {
    const char* bar;
    double minimum, maximum, step;
    const char* description;
  } units[] = {
      {"HScroll2", 0, 60, 0.05, ""},
      {"VScroll2", 0, 1000, 0.1, ""},
      {"HScroll3", 0, 100, 0.1, ""},
      {"HScroll1", 1, 8, 1,
       "Roughness class 3 of 8: open flat grassland, a few isolated obstacles, roughness length 0.03 m"},
      {"VScroll1", 1, 20, 1, ""},
  };
  // clang-format on
  for (const auto& u : units) {
    SCOPED_TRACE(u.bar);
    QAccessibleValueInterface* value = reader(u.bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), u.minimum);
    EXPECT_EQ(value->maximumValue().toDouble(), u.maximum);
    EXPECT_EQ(value->minimumStepSize().toDouble(), u.step);
    EXPECT_EQ(str(reader(u.bar)->text(QAccessible::Description)), u.description);
  }
}

TEST_F(AccessibilityTest, AReaderSettingAValueMovesTheBarAndRunsItsHandler) {
  // clang-format off
  const struct {
    const char* bar;
    double set;
    int position;
    const char* display;
    const char* shows;
  } moves[] = {
      {"HScroll2", 18.52, 370, "Text2", "18.5"},  {"HScroll2", 18.53, 371, "Text2", "18.55"},
      {"HScroll2", 99, 1200, "Text2", "60"},      {"VScroll2", 12.34, 123, "Text9", "12.3"},
      {"VScroll2", -4, 0, "Text9", "0"},          {"HScroll3", 0.06, 1, "Text10", "0.1"},
      {"HScroll1", 7.6, 8, "Text1", "8"},         {"VScroll1", 2.4, 2, "Text3", "2"},
  };
  // clang-format on
  for (const auto& m : moves) {
    SCOPED_TRACE(std::string(m.bar) + " set to " + std::to_string(m.set));
    reader(m.bar)->valueInterface()->setCurrentValue(m.set);
    EXPECT_EQ(bar(m.bar)->value(), m.position);
    EXPECT_EQ(str(qobject_cast<QLineEdit*>(control(m.display))->text()), m.shows);
    EXPECT_EQ(reader(m.bar)->valueInterface()->currentValue().toDouble(), std::stod(m.shows));
  }
  EXPECT_EQ(str(reader("Label24")->text(QAccessible::Name)), "Beaufort force: 12 hurricane");
}

// The plot's description says what it shows; marks printed for a taller
// building stay in it, as on the plot, until a click redraws.
TEST_F(AccessibilityTest, ThePlotDescribesWhatItShowsOldMarksIncluded) {
  const std::string layers =
      "Roughness class 3, open flat grassland, a few isolated obstacles. Gradient velocity "
      "20.5 m/s. Top of the boundary layer 300 m, 20.5 m/s; top of the wall layer 30 m, "
      "13.51 m/s; top of the lowest layer 3 m, 9.01 m/s. Heights up to 50 m and velocities up to "
      "63.72 m/s are in view. ";
  const auto description = [&] { return str(reader("Picture1")->text(QAccessible::Description)); };
  EXPECT_EQ(description(), layers + "Building 7.5 m high. Pressure 105 N/m2 at 3 m.");

  QScrollBar* height = bar("VScroll2");
  QTest::keyClick(height, Qt::Key_PageUp);  // up by the large change: 8.5 m
  EXPECT_EQ(height->value(), 85);
  reader("VScroll2")->valueInterface()->setCurrentValue(40.0);  // a reader sets 40 m
  EXPECT_EQ(height->value(), 400);
  EXPECT_EQ(description(), layers +
                               "Building 40 m high. Pressure 236 N/m2 at 30 m; Pressure 209 N/m2 "
                               "at 20 m; Pressure 167 N/m2 at 10 m; Pressure 105 N/m2 at 3 m.");
  QTest::keyClick(height, Qt::Key_End);  // down to 0 m
  EXPECT_EQ(height->value(), 0);
  EXPECT_EQ(description(), layers +
                               "Building 0 m high. Pressure 236 N/m2 at 30 m; Pressure 209 N/m2 "
                               "at 20 m; Pressure 167 N/m2 at 10 m; Pressure 105 N/m2 at 3 m.");
  QTest::mouseClick(control("Picture1"), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(description(), layers + "Building 0 m high. No pressure marks.");
}

// One move of each bar, by mouse or key, and what readers are told of it:
// the events of every control that changed, and one notification of the
// changes that readers speak wherever their focus is.
TEST_F(AccessibilityTest, OneMoveOfEachBarIsHeard) {
  ASSERT_TRUE(QAccessible::isActive())
      << "no accessibility bridge: run the tests through in_screen_reader_session.sh";
  using test::WindowDriver;
  const auto arrow = [](QScrollBar* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, WindowDriver::pointOf(b, QStyle::SC_ScrollBarAddLine));
  };
  const auto key = [](Qt::Key k) { return [k](QScrollBar* b) { QTest::keyClick(b, k); }; };
  // clang-format off
  const struct {
    const char* bar;
    std::function<void(QScrollBar*)> move;
    std::vector<std::string> hears;
  } moves[] = {
      {"HScroll1", key(Qt::Key_End),
       {"HScroll1 value", "Text1 text: 3 -> 8",
        "Image1 name: Terrain picture of class 8: city centre with high- and low-rise buildings",
        "Label5 name: Top of the boundary layer: 500 m", "Label5 text: 300 -> 500",
        "Label6 name: Top of the wall layer: 50 m", "Label9 name: Top of the lowest layer: 5 m",
        "Picture1 description",
        "Announcements shows Terrain picture of class 8: city centre with high- and low-rise "
        "buildings; Top of the boundary layer: 500 m; Top of the wall layer: 50 m; Top of the "
        "lowest layer: 5 m; Force, N: 2145; Force, kgf: 219 as notification"}},
      {"VScroll1", arrow, {"VScroll1 value", "Text3 text: 10 -> 11", "Picture1 description"}},
      {"VScroll2", key(Qt::Key_Up),
       {"VScroll2 value", "Text9 text: 7.5 -> 7.6", "Picture1 description",
        "Announcements shows Force, N: 2214; Force, kgf: 226 as notification"}},
      {"HScroll3", arrow,
       {"HScroll3 value", "Text10 text: 40 -> 40.1",
        "Announcements shows Force, N: 2220 as notification"}},
      {"HScroll2", key(Qt::Key_Home),
       {"HScroll2 value", "Label24 name: Beaufort force: 0 calm",
        "Label24 text: 7 moderate gale -> 0 calm", "Text2 text: 20.5 -> 0",
        "Text11 text: 2220 -> 0", "Text12 text: 226 -> 0", "Picture1 description",
        "Announcements shows Beaufort force: 0 calm; Force, N: 0; Force, kgf: 0 as notification"}},
  };
  // clang-format on
  const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(recordEvent);
  for (const auto& m : moves) {
    SCOPED_TRACE(m.bar);
    heard().clear();
    m.move(bar(m.bar));
    for (const std::string& event : m.hears) {
      EXPECT_NE(std::find(heard().begin(), heard().end(), event), heard().end())
          << "not heard: " << event;
    }
  }
  QAccessible::installUpdateHandler(bridge);
}

}  // namespace
}  // namespace korbelin
