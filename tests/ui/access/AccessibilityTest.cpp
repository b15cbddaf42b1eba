// What a screen reader finds in the window, through Qt's accessibility
// interfaces, the ones its platform bridge serves to readers: names, roles,
// texts, labels, values and the plot's description. These need no
// accessibility bus, and run on every platform. The window is moved by mouse
// clicks and keys, as a user moves it, or as a reader sets a value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WindowReader.h"
#include "support/WindowDriver.h"
#include "ui/controls/QtVersions.h"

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
    if (iface->valueInterface() != nullptr) {
      EXPECT_EQ(str(iface->text(QAccessible::Value)), c.reads);
    } else if (QAccessibleTextInterface* shown = iface->textInterface()) {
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

// Each character of a box or a caption is where the screen shows it: the
// drawn text lies inside its characters' places, which stand in the
// control; a point on a character finds it; a wrapped caption reads line by
// line as it is drawn.
TEST_F(AccessibilityTest, TextStandsWhereTheScreenShowsIt) {
  for (const char* name : {"Text2", "Text11", "Text1", "Label24", "Label5", "Label19", "Label22",
                           "Label11", "HScroll2", "VScroll1"}) {
    SCOPED_TRACE(name);
    QWidget* widget = control(name);
    QAccessibleTextInterface* shown = reader(name)->textInterface();
    ASSERT_NE(shown, nullptr);
    const QRect inWindow(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QRect all;
    for (int i = 0; i < shown->characterCount(); ++i) {
      const QRect place = shown->characterRect(i);
      EXPECT_FALSE(place.isEmpty()) << i;
      EXPECT_TRUE(inWindow.intersects(place)) << i;  // a caption may overflow, clipped
      EXPECT_EQ(shown->offsetAtPoint(place.center()), i);
      all |= place;
    }
    EXPECT_EQ(shown->offsetAtPoint(inWindow.topLeft() - QPoint(1, 1)), -1);
    if (reader(name)->valueInterface() != nullptr) {
      continue;  // a bar's text is for readers only, spread over the bar
    }
    // The ink: pixels of the text's colour in the control as it is drawn.
    const QImage drawn = widget->grab().toImage();
    const QColor ink = widget->palette().color(QPalette::Disabled, QPalette::Text);
    QRect inked;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (std::abs(pixel.lightness() - ink.lightness()) < 60 &&
            std::abs(pixel.lightness() - widget->palette().color(QPalette::Base).lightness()) >
                60) {
          inked |= QRect(x, y, 1, 1);
        }
      }
    }
    // In the window's coordinates, on a screen of any ratio.
    const qreal ratio = drawn.devicePixelRatio();
    inked =
        QRectF(inked.x() / ratio, inked.y() / ratio, inked.width() / ratio, inked.height() / ratio)
            .toAlignedRect();
    const QRect local = all.translated(-inWindow.topLeft());
    EXPECT_TRUE(local.adjusted(-1, -1, 1, 1).contains(inked))
        << "ink " << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height()
        << " characters " << local.x() << "," << local.y() << " " << local.width() << "x"
        << local.height();
  }
  // "If this roughness extends endless" wraps in its caption, as drawn.
  QAccessibleTextInterface* note = reader("Label22")->textInterface();
  std::vector<std::string> lines;
  for (int start = 0, end = 0; start < note->characterCount(); start = end) {
    lines.push_back(str(note->textAtOffset(start, QAccessible::LineBoundary, &start, &end)));
    ASSERT_GT(end, start);
  }
  EXPECT_GE(lines.size(), 2U);
  std::string joined;
  for (const std::string& line : lines) {
    joined += line;
  }
  EXPECT_EQ(joined, "If this roughness extends endless");
  EXPECT_GT(note->characterRect(note->characterCount() - 1).top(), note->characterRect(0).bottom());
  int start = 0;
  int end = 0;
  EXPECT_EQ(str(reader("Label24")->textInterface()->textAtOffset(4, QAccessible::WordBoundary,
                                                                 &start, &end)),
            "moderate");
  EXPECT_EQ(start, 2);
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

// Each bar's range in its unit, its value as the screen shows it, and the
// results it drives as its description. Where Qt passes a value's text on
// to readers, it is the value as shown, and the step the bar's own; where it
// does not, readers format the value with the step's decimals, and the step
// is one of the shown value's last decimal.
TEST_F(AccessibilityTest, BarsReadTheirValuesAsShownWithTheirResults) {
  const std::string force = "Force, N: 30192; Force, kgf: 3079";
  // clang-format off
  const struct {
    const char* bar;
    double minimum, maximum, step, shownStep;
    const char* value;
    std::string description;
  } units[] = {
      {"HScroll2", 0, 60, 0.05, 0.1, "20.5 m/s", "Beaufort force: 7 moderate gale"},
      {"VScroll2", 0, 1000, 0.1, 0.1, "7.5 m", force},
      {"HScroll3", 0, 100, 0.1, 1, "40 m", force},
      {"HScroll1", 1, 8, 1, 1, "3",
       "Terrain picture of class 3: open flat grassland, a few isolated obstacles"},
      {"VScroll1", 1, 20, 1, 1, "10", ""},
  };
  // clang-format on
  for (const auto& u : units) {
    SCOPED_TRACE(u.bar);
    QAccessibleInterface* iface = reader(u.bar);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), u.minimum);
    EXPECT_EQ(value->maximumValue().toDouble(), u.maximum);
    EXPECT_EQ(str(iface->text(QAccessible::Value)), u.value);
#if KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES
    EXPECT_EQ(value->minimumStepSize().toDouble(), u.step);
    const auto attributes =
        iface->attributesInterface()->attributeValue(QAccessible::Attribute::Custom);
    EXPECT_EQ(str(attributes.value<QHash<QString, QString>>().value(QStringLiteral("valuetext"))),
              u.value);
#else
    EXPECT_EQ(value->minimumStepSize().toDouble(), u.shownStep);
#endif
    EXPECT_EQ(str(iface->text(QAccessible::Description)), u.description);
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
