// The window's controls: one row per control, in the order they are
// created, which is also the order that the keyboard focus follows.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <optional>

#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/DisplayBox.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/Twips.h"
#include "ui/controls/WindowFont.h"
#include "ui/window/Form1.h"

namespace korbelin {

namespace {

enum class Kind { label, textBox, hScrollBar, vScrollBar, plot, image };

// A control's place in twips: left, top, width and height.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] QRect inPixels() const {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
  }
};

struct ControlRow {
  const char* name;
  Kind kind;
  TwipsRect place;
  const char* caption = "";
  Qt::Alignment align = Qt::AlignLeft;
  Face face = Face::standard;
  const char* accessibleName = nullptr;             // a caption's: see AccessibleControls.cpp
  std::optional<DisplayId> display = std::nullopt;  // what the control shows
  std::optional<Bar> bar = std::nullopt;            // scroll bars: which one
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// clang-format off
const ControlRow controls[] = {
    // Top: the gradient velocity and its Beaufort caption.
    {"Label2", Kind::label, {0, 360, 2175, 375}, "Velocity m/sec", left, Face::bold135},
    {"HScroll2", Kind::hScrollBar, {2160, 360, 4695, 375}, "", left, Face::standard,
     "Gradient velocity, m/s", std::nullopt, Bar::HScroll2},
    {"Label24", Kind::label, {2160, 720, 4695, 375}, "", centre, Face::bold12, nullptr,
     DisplayId::Label24},

    // Left column: the velocity table.
    {"Label13", Kind::label, {0, 855, 375, 255}, "m", centre},
    {"Label14", Kind::label, {360, 840, 735, 255}, "m/sec", centre},
    {"Label5", Kind::label, {0, 1080, 375, 375}, "d3", centre, Face::standard,
     nullptr, DisplayId::Label5},
    {"Label6", Kind::label, {0, 1800, 375, 375}, "d2", centre, Face::standard,
     nullptr, DisplayId::Label6},
    {"Label7", Kind::label, {0, 2520, 375, 375}, "20", centre},
    {"Label8", Kind::label, {0, 3240, 375, 375}, "10", centre},
    {"Label9", Kind::label, {0, 3960, 375, 375}, "d1", centre, Face::standard,
     nullptr, DisplayId::Label9},
    {"Label12", Kind::label, {0, 4680, 375, 375}, "1", centre},
    {"Text2", Kind::textBox, {360, 1080, 735, 375}, "", right, Face::standard,
     "Velocity at the top of the boundary layer, m/s", DisplayId::Text2},
    {"Text4", Kind::textBox, {360, 1800, 735, 375}, "", right, Face::standard,
     "Velocity at the top of the wall layer, m/s", DisplayId::Text4},
    {"Text5", Kind::textBox, {360, 2520, 735, 375}, "", right, Face::standard,
     "Velocity at 20 m, m/s", DisplayId::Text5},
    {"Text6", Kind::textBox, {360, 3240, 735, 375}, "", right, Face::standard,
     "Velocity at 10 m, m/s", DisplayId::Text6},
    {"Text7", Kind::textBox, {360, 3960, 735, 375}, "", right, Face::standard,
     "Velocity at the top of the lowest layer, m/s", DisplayId::Text7},
    {"Text8", Kind::textBox, {360, 4680, 735, 375}, "", right, Face::standard,
     "Velocity at 1 m, m/s", DisplayId::Text8},

    // Centre: the plot with the units of its axes.
    {"Label11", Kind::label, {1080, 1080, 375, 375}, "m ", right},
    {"Picture1", Kind::plot, {1440, 1080, 5415, 4335}, "", left, Face::standard,
     "Wind profile plot"},
    {"Label10", Kind::label, {6120, 5400, 735, 375}, "m/sec", left},

    // Bottom left: the display scale.
    {"Label4", Kind::label, {300, 5460, 765, 315}, "Scale", right, Face::bold12},
    {"Text3", Kind::textBox, {360, 5760, 735, 375}, "", right, Face::standard, "Display scale",
     DisplayId::Text3},
    {"VScroll1", Kind::vScrollBar, {360, 6120, 735, 1815}, "", left, Face::standard,
     "Display scale, 1 to 20", std::nullopt, Bar::VScroll1},

    // Under the plot: the roughness class and the terrain picture.
    {"Label1", Kind::label, {1440, 5760, 1815, 375}, "Roughness", left, Face::bold135},
    {"Text1", Kind::textBox, {3240, 5760, 375, 375}, "", left, Face::standard, "Roughness class",
     DisplayId::Text1},
    {"HScroll1", Kind::hScrollBar, {3600, 5760, 3255, 375}, "", left, Face::standard,
     "Roughness class, 1 to 8", std::nullopt, Bar::HScroll1},
    {"Image1", Kind::image, {1440, 6480, 5415, 1455}, "", left, Face::standard, "Terrain picture"},

    // Right column: the building.
    {"Label15", Kind::label, {7200, 360, 1215, 375}, "Building", left, Face::bold135},
    {"Text9", Kind::textBox, {7200, 1095, 735, 375}, "", right, Face::standard,
     "Building height, m", DisplayId::Text9},
    {"Label20", Kind::label, {7920, 1260, 375, 195}, "m", centre},
    {"Label16", Kind::label, {7200, 1470, 1095, 345}, "Height", left, Face::bold12},
    {"VScroll2", Kind::vScrollBar, {7200, 1800, 1095, 2175}, "", left, Face::standard,
     "Building height, m", std::nullopt, Bar::VScroll2},
    {"HScroll3", Kind::hScrollBar, {7200, 4320, 1095, 375}, "", left, Face::standard,
     "Building width, m", std::nullopt, Bar::HScroll3},
    {"Label17", Kind::label, {7200, 4740, 1095, 315}, "Width", left, Face::bold12},
    {"Text10", Kind::textBox, {7200, 5040, 735, 375}, "", right, Face::standard,
     "Building width, m", DisplayId::Text10},
    {"Label21", Kind::label, {7920, 5250, 375, 165}, "m", centre},
    {"Label22", Kind::label, {7155, 5745, 1305, 450}, "If this roughness extends endless", left},
    {"Label18", Kind::label, {7200, 6150, 1095, 345}, "Force", left, Face::bold12},
    {"Text11", Kind::textBox, {7200, 6480, 1080, 375}, "", right, Face::standard, "Force, N",
     DisplayId::Text11},
    {"Label19", Kind::label, {7200, 6840, 1095, 375}, "kg*m*sec^2 = Newton", left},
    {"Label23", Kind::label, {7200, 7380, 1095, 195}, "kgf:", left},
    {"Text12", Kind::textBox, {7200, 7560, 1095, 375}, "", right, Face::standard, "Force, kgf",
     DisplayId::Text12},
};
// clang-format on

QLabel* makeLabel(const ControlRow& row, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(row.caption), parent);
  label->setAlignment(row.align | Qt::AlignTop);
  label->setWordWrap(true);
  label->setAutoFillBackground(true);
  label->setFont(windowFont(row.face));
  return label;
}

QLineEdit* makeTextBox(const ControlRow& row, QWidget* parent) {
  auto* box = new DisplayBox(parent);
  box->setAlignment(row.align | Qt::AlignVCenter);
  box->setFont(windowFont(Face::standard));
  return box;
}

ScrollBar* makeScrollBar(const ControlRow& row, QWidget* parent) {
  const BarRange& range = rangeOf(*row.bar);
  auto* bar = new ScrollBar(row.kind == Kind::hScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
  bar->setRange(range.minimum, range.maximum);
  bar->setSingleStep(1);
  bar->setPageStep(range.largeChange);
  bar->setValue(range.initial);
  bar->setToolTip(QString::fromUtf8(row.accessibleName));
  if (*row.bar == Bar::VScroll2) {
    // The building height runs from 1000 m at the top down to 0 at the bottom.
    bar->setReversed(true);
  }
  return bar;
}

}  // namespace

void Form1::createControls() {
  for (const ControlRow& row : controls) {
    QWidget* control = nullptr;
    switch (row.kind) {
      case Kind::label:
        control = makeLabel(row, this);
        break;
      case Kind::textBox:
        control = makeTextBox(row, this);
        break;
      case Kind::hScrollBar:
      case Kind::vScrollBar: {
        ScrollBar* bar = makeScrollBar(row, this);
        scrollBars[static_cast<std::size_t>(*row.bar)] = bar;
        control = bar;
        break;
      }
      case Kind::plot:
        Picture1 = new QtPlotCanvas(row.place.inPixels().size(), this);
        Picture1->setToolTip(
            QStringLiteral("Wind profile: height in m against velocity in m/s. Click to redraw."));
        control = Picture1;
        break;
      case Kind::image:
        Image1 = new QLabel(this);
        Image1->setScaledContents(true);
        control = Image1;
        break;
    }
    control->setObjectName(QLatin1String(row.name));
    if (row.kind == Kind::plot) {
      control->move(row.place.inPixels().topLeft());
    } else {
      control->setGeometry(row.place.inPixels());
    }
    if (row.accessibleName) {
      control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }
    if (row.display) {
      displays.widgets[static_cast<std::size_t>(*row.display)] = control;
    }
  }
}

}  // namespace korbelin
