// What a screen reader finds in the window, through Qt's accessibility
// interfaces, the ones its platform bridge serves to readers: names, roles,
// texts, labels, values and the plot's description. These need no
// accessibility bus, and run on every platform. The window is moved by mouse
// clicks and keys, as a user moves it, or as a reader sets a value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WindowReader.h"
#include "support/WindowDriver.h"

namespace korbelin {
namespace {

using test::str;
using AccessibilityTest = test::WindowReader;

constexpr auto captionRole = QAccessible::StaticText;
constexpr auto boxRole = QAccessible::EditableText;
constexpr auto barRole = QAccessible::ScrollBar;

// Every control of the window after start-up: its role, its name, what it
// reads (a bar's value, a box's number, a caption's text as it stands) and
// the captions that label it.
struct Says {
  const char* control;
  QAccessible::Role role;
  const char* name;
  const char* reads;
  std::vector<const char*> labelledBy;
};
// clang-format off
const Says says[] = {
    {"Form1", QAccessible::Window, "Korbelin", "", {}},
    {"Label2", captionRole, "Velocity m/sec", "Velocity m/sec", {}},
    {"HScroll2", barRole, "Gradient velocity, 0 to 60 m/s", "20.5 m/s", {}},
    {"Label24", captionRole, "Beaufort force: 7 moderate gale", "7 moderate gale", {}},
    {"Label13", captionRole, "Unit of the heights: m", "m", {}},
    {"Label14", captionRole, "Unit of the velocities: m/sec", "m/sec", {}},
    {"Label5", captionRole, "Top of the boundary layer: 300 m", "300", {}},
    {"Label6", captionRole, "Top of the wall layer: 30 m", "30", {}},
    {"Label7", captionRole, "Reference height: 20 m", "20", {}},
    {"Label8", captionRole, "Reference height: 10 m", "10", {}},
    {"Label9", captionRole, "Top of the lowest layer: 3 m", "3", {}},
    {"Label12", captionRole, "Reference height: 1 m", "1", {}},
    {"Text2", boxRole, "Velocity at the top of the boundary layer, m/s", "20.5", {"Label5"}},
    {"Text4", boxRole, "Velocity at the top of the wall layer, m/s", "13.51", {"Label6"}},
    {"Text5", boxRole, "Velocity at 20 m, m/s", "12.72", {"Label7"}},
    {"Text6", boxRole, "Velocity at 10 m, m/s", "11.36", {"Label8"}},
    {"Text7", boxRole, "Velocity at the top of the lowest layer, m/s", "9.01", {"Label9"}},
    {"Text8", boxRole, "Velocity at 1 m, m/s", "5", {"Label12"}},
    {"Label11", captionRole, "Unit of the plot's heights: m", "m ", {}},
    {"Picture1", QAccessible::Chart, "Wind profile plot", "", {}},
    {"Label10", captionRole, "Unit of the plot's velocities: m/sec", "m/sec", {}},
    {"Label4", captionRole, "Scale", "Scale", {}},
    {"Text3", boxRole, "Display scale", "10", {"Label4"}},
    {"VScroll1", barRole, "Display scale, 1 to 20", "10", {}},
    {"Label1", captionRole, "Roughness", "Roughness", {}},
    {"Text1", boxRole, "Roughness class", "3", {"Label1"}},
    {"HScroll1", barRole, "Roughness class, 1 to 8", "3", {}},
    {"Image1", QAccessible::Graphic,
     "Terrain picture of class 3: open flat grassland, a few isolated obstacles", "", {}},
    {"Label15", captionRole, "Building", "Building", {}},
    {"Text9", boxRole, "Building height, m", "7.5", {"Label16", "Label20"}},
    {"Label20", captionRole, "Unit of the building's height: m", "m", {}},
    {"Label16", captionRole, "Height", "Height", {}},
    {"VScroll2", barRole, "Building height, 0 to 1000 m", "7.5 m", {}},
    {"HScroll3", barRole, "Building width, 0 to 100 m", "40 m", {}},
    {"Label17", captionRole, "Width", "Width", {}},
    {"Text10", boxRole, "Building width, m", "40", {"Label17", "Label21"}},
    {"Label21", captionRole, "Unit of the building's width: m", "m", {}},
    {"Label22", captionRole, "If this roughness extends endless", "If this roughness extends endless", {}},
    {"Label18", captionRole, "Force", "Force", {}},
    {"Text11", boxRole, "Force, N", "30192", {"Label18", "Label19"}},
    {"Label19", captionRole, "Unit of the force: kg*m*sec^2 = Newton", "kg*m*sec^2 = Newton", {}},
    {"Label23", captionRole, "Force in kilogram-force: kgf:", "kgf:", {}},
    {"Text12", boxRole, "Force, kgf", "3079", {"Label23"}},
};
// clang-format on

std::vector<std::string> objectNames(
    const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& related) {
  std::vector<std::string> names;
  for (const auto& [other, relation] : related) {
    names.push_back(str(other->object()->objectName()));
  }
  return names;
}

TEST_F(AccessibilityTest, EveryControlSaysWhatItShows) {
  // The boxes each caption labels, as the rows above give them.
  std::map<std::string, std::vector<std::string>> labels;
  for (const Says& c : says) {
    for (const char* caption : c.labelledBy) {
      labels[caption].push_back(c.control);
    }
  }
  std::set<std::string> listed;
  for (const Says& c : says) {
    SCOPED_TRACE(c.control);
    listed.insert(c.control);
    QAccessibleInterface* iface = reader(c.control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(str(iface->text(QAccessible::Name)), c.name);
    if (QAccessibleTextInterface* shown = iface->textInterface()) {
      EXPECT_EQ(str(shown->text(0, shown->characterCount())), c.reads);
    } else {
      EXPECT_EQ(str(iface->text(QAccessible::Value)), c.reads);
    }
    EXPECT_EQ(objectNames(iface->relations(QAccessible::Label)),
              std::vector<std::string>(c.labelledBy.begin(), c.labelledBy.end()));
    // And back: a caption labels exactly the boxes it is a label of.
    EXPECT_EQ(objectNames(iface->relations(QAccessible::Labelled)), labels[c.control]);
  }
  // Every control is in the rows.
  QAccessibleInterface* window = reader("Form1");
  for (int i = 0; i < window->childCount(); ++i) {
    const std::string name = str(window->child(i)->object()->objectName());
    if (window->child(i)->role() != QAccessible::Notification) {
      EXPECT_EQ(listed.count(name), 1U) << name << " is not in the rows";
    }
  }
}

// No two controls are announced alike, however the window has been moved.
TEST_F(AccessibilityTest, EveryControlHasANameOfItsOwn) {
  const auto checkNames = [&] {
    QAccessibleInterface* window = reader("Form1");
    std::map<std::string, std::string> named;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      if (child->role() == QAccessible::Notification) {
        continue;  // what the window says, not a control
      }
      const std::string control = str(child->object()->objectName());
      const std::string name = str(child->text(QAccessible::Name));
      EXPECT_FALSE(name.empty()) << control;
      const auto [other, isNew] = named.emplace(name, control);
      EXPECT_TRUE(isNew) << control << " and " << other->second << " are both '" << name << "'";
    }
    EXPECT_GE(named.size(), std::size(says) - 1);
  };
  checkNames();
  QTest::keyClick(bar("HScroll2"), Qt::Key_Home);  // an empty Beaufort caption's row
  QTest::keyClick(bar("VScroll2"), Qt::Key_End);
  checkNames();
}

// A reader asks for a part of a text: a box's number, a caption.
TEST_F(AccessibilityTest, TextReadsThePartAskedFor) {
  // clang-format off
  const struct {
    const char* control;
    int start, end;
    const char* reads;
  } parts[] = {
      {"Text2", 0, 2, "20"},       {"Text2", 2, 4, ".5"},    {"Text2", 1, 3, "0."},
      {"Text2", 3, 99, "5"},       {"Text2", 4, 4, ""},      {"Text2", -1, 1, "2"},
      {"Label24", 2, 10, "moderate"}, {"Label24", 11, -1, "gale"},
      {"Label19", 5, 8, "sec"},
  };
  // clang-format on
  for (const auto& p : parts) {
    SCOPED_TRACE(std::string(p.control) + " " + std::to_string(p.start) + " to " +
                 std::to_string(p.end));
    EXPECT_EQ(str(reader(p.control)->textInterface()->text(p.start, p.end)), p.reads);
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
// building stay in it, as on the plot, until a click or a reader's press
// redraws.
TEST_F(AccessibilityTest, ThePlotDescribesWhatItShowsOldMarksIncluded) {
  const std::string layers =
      "Roughness class 3, open flat grassland, a few isolated obstacles. Gradient velocity "
      "20.5 m/s. Top of the boundary layer 300 m, 20.5 m/s; top of the wall layer 30 m, "
      "13.51 m/s; top of the lowest layer 3 m, 9.01 m/s. Heights up to 50 m and velocities up to "
      "63.72 m/s are in view. ";
  const std::string oldMarks =
      "Pressure 236 N/m2 at 30 m; Pressure 209 N/m2 at 20 m; Pressure 167 N/m2 at 10 m; Pressure "
      "105 N/m2 at 3 m.";
  const auto description = [&] { return str(reader("Picture1")->text(QAccessible::Description)); };
  const auto plotShown = [&] { return control("Picture1")->grab().toImage(); };
  EXPECT_EQ(description(), layers + "Building 7.5 m high. Pressure 105 N/m2 at 3 m.");

  QScrollBar* height = bar("VScroll2");
  QTest::keyClick(height, Qt::Key_PageUp);  // up by the large change: 8.5 m
  EXPECT_EQ(height->value(), 85);
  reader("VScroll2")->valueInterface()->setCurrentValue(40.0);  // a reader sets 40 m
  EXPECT_EQ(height->value(), 400);
  EXPECT_EQ(description(), layers + "Building 40 m high. " + oldMarks);
  QTest::keyClick(height, Qt::Key_End);  // down to 0 m
  EXPECT_EQ(height->value(), 0);
  EXPECT_EQ(description(), layers + "Building 0 m high. " + oldMarks);
  const QImage withOldMarks = plotShown();

  // A reader presses the plot: it is drawn afresh, as a click draws it.
  QAccessibleInterface* plot = reader("Picture1");
  ASSERT_TRUE(
      plot->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  plot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(description(), layers + "Building 0 m high. No pressure marks.");
  const QImage pressed = plotShown();
  EXPECT_NE(pressed, withOldMarks);
  QTest::mouseClick(control("Picture1"), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(description(), layers + "Building 0 m high. No pressure marks.");
  EXPECT_EQ(plotShown(), pressed);
}

}  // namespace
}  // namespace korbelin
