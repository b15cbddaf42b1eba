// The window's controls: one row per control, in the order they are
// created, which is also the order that the keyboard focus follows.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>
#include <optional>
#include <utility>

#include "model/NumberForms.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/Caption.h"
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

// Everything about one control: where it stands and how it looks, and what
// a reader hears of it.
struct ControlRow {
  const char* name;
  Kind kind;
  TwipsRect place;
  const char* caption = "";
  Qt::Alignment align = Qt::AlignLeft;
  Face face = Face::standard;
  // What a reader hears it as: a caption's context, said before its text
  // ("Top of the wall layer: 30 m"); the name of any other control, to
  // which a box adds its unit and a bar its range in its unit.
  const char* reads = "";
  // The unit of the quantity it shows or sets.
  const char* unit = "";
  // A box's captions, which label it for readers.
  std::array<const char*, 2> labelledBy{};
  // A box whose changes readers hear wherever their focus is.
  bool announced = false;
  // A bar's results, which readers hear with it: the controls that show
  // them.
  std::array<const char*, 2> drives{};
  std::optional<DisplayId> display = std::nullopt;  // what the control shows
  std::optional<Bar> bar = std::nullopt;            // scroll bars: which one
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// clang-format off
const ControlRow controls[] = {
    // Top: the gradient velocity and its Beaufort caption.
    {.name = "Label2", .kind = Kind::label, .place = {0, 360, 2175, 375}, .caption = "Velocity m/sec",
     .face = Face::bold135},
    {.name = "HScroll2", .kind = Kind::hScrollBar, .place = {2160, 360, 4695, 375},
     .reads = "Gradient velocity", .unit = "m/s", .drives = {"Label24"}, .bar = Bar::HScroll2},
    {.name = "Label24", .kind = Kind::label, .place = {2160, 720, 4695, 375}, .align = centre,
     .face = Face::bold12, .reads = "Beaufort force", .display = DisplayId::Label24},

    // Left column: the velocity table.
    {.name = "Label13", .kind = Kind::label, .place = {0, 855, 375, 255}, .caption = "m", .align = centre,
     .reads = "Unit of the heights"},
    {.name = "Label14", .kind = Kind::label, .place = {360, 840, 735, 255}, .caption = "m/sec",
     .align = centre, .reads = "Unit of the velocities"},
    {.name = "Label5", .kind = Kind::label, .place = {0, 1080, 375, 375}, .caption = "d3", .align = centre,
     .reads = "Top of the boundary layer", .unit = "m", .display = DisplayId::Label5},
    {.name = "Label6", .kind = Kind::label, .place = {0, 1800, 375, 375}, .caption = "d2", .align = centre,
     .reads = "Top of the wall layer", .unit = "m", .display = DisplayId::Label6},
    {.name = "Label7", .kind = Kind::label, .place = {0, 2520, 375, 375}, .caption = "20", .align = centre,
     .reads = "Reference height", .unit = "m"},
    {.name = "Label8", .kind = Kind::label, .place = {0, 3240, 375, 375}, .caption = "10", .align = centre,
     .reads = "Reference height", .unit = "m"},
    {.name = "Label9", .kind = Kind::label, .place = {0, 3960, 375, 375}, .caption = "d1", .align = centre,
     .reads = "Top of the lowest layer", .unit = "m", .display = DisplayId::Label9},
    {.name = "Label12", .kind = Kind::label, .place = {0, 4680, 375, 375}, .caption = "1", .align = centre,
     .reads = "Reference height", .unit = "m"},
    {.name = "Text2", .kind = Kind::textBox, .place = {360, 1080, 735, 375}, .align = right,
     .reads = "Velocity at the top of the boundary layer", .unit = "m/s", .labelledBy = {"Label5"},
     .display = DisplayId::Text2},
    {.name = "Text4", .kind = Kind::textBox, .place = {360, 1800, 735, 375}, .align = right,
     .reads = "Velocity at the top of the wall layer", .unit = "m/s", .labelledBy = {"Label6"},
     .display = DisplayId::Text4},
    {.name = "Text5", .kind = Kind::textBox, .place = {360, 2520, 735, 375}, .align = right,
     .reads = "Velocity at 20 m", .unit = "m/s", .labelledBy = {"Label7"}, .display = DisplayId::Text5},
    {.name = "Text6", .kind = Kind::textBox, .place = {360, 3240, 735, 375}, .align = right,
     .reads = "Velocity at 10 m", .unit = "m/s", .labelledBy = {"Label8"}, .display = DisplayId::Text6},
    {.name = "Text7", .kind = Kind::textBox, .place = {360, 3960, 735, 375}, .align = right,
     .reads = "Velocity at the top of the lowest layer", .unit = "m/s", .labelledBy = {"Label9"},
     .display = DisplayId::Text7},
    {.name = "Text8", .kind = Kind::textBox, .place = {360, 4680, 735, 375}, .align = right,
     .reads = "Velocity at 1 m", .unit = "m/s", .labelledBy = {"Label12"}, .display = DisplayId::Text8},

    // Centre: the plot with the units of its axes.
    {.name = "Label11", .kind = Kind::label, .place = {1080, 1080, 375, 375}, .caption = "m ", .align = right,
     .reads = "Unit of the plot's heights"},
    {.name = "Picture1", .kind = Kind::plot, .place = {1440, 1080, 5415, 4335}, .reads = "Wind profile plot"},
    {.name = "Label10", .kind = Kind::label, .place = {6120, 5400, 735, 375}, .caption = "m/sec",
     .reads = "Unit of the plot's velocities"},

    // Bottom left: the display scale.
    {.name = "Label4", .kind = Kind::label, .place = {300, 5460, 765, 315}, .caption = "Scale", .align = right,
     .face = Face::bold12},
    {.name = "Text3", .kind = Kind::textBox, .place = {360, 5760, 735, 375}, .align = right,
     .reads = "Display scale", .labelledBy = {"Label4"}, .display = DisplayId::Text3},
    {.name = "VScroll1", .kind = Kind::vScrollBar, .place = {360, 6120, 735, 1815}, .reads = "Display scale",
     .bar = Bar::VScroll1},

    // Under the plot: the roughness class and the terrain picture.
    {.name = "Label1", .kind = Kind::label, .place = {1440, 5760, 1815, 375}, .caption = "Roughness",
     .face = Face::bold135},
    {.name = "Text1", .kind = Kind::textBox, .place = {3240, 5760, 375, 375}, .reads = "Roughness class",
     .labelledBy = {"Label1"}, .display = DisplayId::Text1},
    {.name = "HScroll1", .kind = Kind::hScrollBar, .place = {3600, 5760, 3255, 375},
     .reads = "Roughness class", .drives = {"Image1"}, .bar = Bar::HScroll1},
    {.name = "Image1", .kind = Kind::image, .place = {1440, 6480, 5415, 1455}, .reads = "Terrain picture"},

    // Right column: the building.
    {.name = "Label15", .kind = Kind::label, .place = {7200, 360, 1215, 375}, .caption = "Building",
     .face = Face::bold135},
    {.name = "Text9", .kind = Kind::textBox, .place = {7200, 1095, 735, 375}, .align = right,
     .reads = "Building height", .unit = "m", .labelledBy = {"Label16", "Label20"},
     .display = DisplayId::Text9},
    {.name = "Label20", .kind = Kind::label, .place = {7920, 1260, 375, 195}, .caption = "m", .align = centre,
     .reads = "Unit of the building's height"},
    {.name = "Label16", .kind = Kind::label, .place = {7200, 1470, 1095, 345}, .caption = "Height",
     .face = Face::bold12},
    {.name = "VScroll2", .kind = Kind::vScrollBar, .place = {7200, 1800, 1095, 2175},
     .reads = "Building height", .unit = "m", .drives = {"Text11", "Text12"}, .bar = Bar::VScroll2},
    {.name = "HScroll3", .kind = Kind::hScrollBar, .place = {7200, 4320, 1095, 375},
     .reads = "Building width", .unit = "m", .drives = {"Text11", "Text12"}, .bar = Bar::HScroll3},
    {.name = "Label17", .kind = Kind::label, .place = {7200, 4740, 1095, 315}, .caption = "Width",
     .face = Face::bold12},
    {.name = "Text10", .kind = Kind::textBox, .place = {7200, 5040, 735, 375}, .align = right,
     .reads = "Building width", .unit = "m", .labelledBy = {"Label17", "Label21"},
     .display = DisplayId::Text10},
    {.name = "Label21", .kind = Kind::label, .place = {7920, 5250, 375, 165}, .caption = "m", .align = centre,
     .reads = "Unit of the building's width"},
    {.name = "Label22", .kind = Kind::label, .place = {7155, 5745, 1305, 450},
     .caption = "If this roughness extends endless"},
    {.name = "Label18", .kind = Kind::label, .place = {7200, 6150, 1095, 345}, .caption = "Force",
     .face = Face::bold12},
    {.name = "Text11", .kind = Kind::textBox, .place = {7200, 6480, 1080, 375}, .align = right,
     .reads = "Force", .unit = "N", .labelledBy = {"Label18", "Label19"}, .announced = true,
     .display = DisplayId::Text11},
    {.name = "Label19", .kind = Kind::label, .place = {7200, 6840, 1095, 375},
     .caption = "kg*m*sec^2 = Newton", .reads = "Unit of the force"},
    {.name = "Label23", .kind = Kind::label, .place = {7200, 7380, 1095, 195}, .caption = "kgf:",
     .reads = "Force in kilogram-force"},
    {.name = "Text12", .kind = Kind::textBox, .place = {7200, 7560, 1095, 375}, .align = right,
     .reads = "Force", .unit = "kgf", .labelledBy = {"Label23"}, .announced = true,
     .display = DisplayId::Text12},
};
// clang-format on

QString textOf(const char* text) { return QString::fromUtf8(text); }

// A box's name: what it shows, in its unit ("Force, N").
QString boxName(const ControlRow& row) {
  QString name = textOf(row.reads);
  if (*row.unit != '\0') {
    name += QStringLiteral(", ") + textOf(row.unit);
  }
  return name;
}

// A bar's name: what it sets, from where to where, in its unit ("Building
// height, 0 to 1000 m"), so that it is never taken for the box that shows
// the same quantity.
QString barName(const ControlRow& row) {
  const BarRange& range = rangeOf(*row.bar);
  const auto inUnits = [&](int position) {
    return QString::fromStdString(displayNumber(position / range.positionsPerUnit));
  };
  QString name = textOf(row.reads) + QStringLiteral(", ") + inUnits(range.minimum) +
                 QStringLiteral(" to ") + inUnits(range.maximum);
  if (*row.unit != '\0') {
    name += QLatin1Char(' ') + textOf(row.unit);
  }
  return name;
}

Caption* makeLabel(const ControlRow& row, QWidget* parent) {
  auto* label = new Caption(textOf(row.caption), textOf(row.reads), textOf(row.unit), parent);
  label->setAlignment(row.align | Qt::AlignTop);
  label->setWordWrap(true);
  label->setAutoFillBackground(true);
  label->setFont(windowFont(row.face));
  return label;
}

DisplayBox* makeTextBox(const ControlRow& row, QWidget* parent) {
  auto* box = new DisplayBox(parent);
  box->setAlignment(row.align | Qt::AlignVCenter);
  box->setFont(windowFont(Face::standard));
  box->setAccessibleName(boxName(row));
  box->setAnnounced(row.announced);
  return box;
}

ScrollBar* makeScrollBar(const ControlRow& row, QWidget* parent) {
  auto* bar = new ScrollBar(row.kind == Kind::hScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
  bar->setQuantity(rangeOf(*row.bar), textOf(row.unit));
  bar->setAccessibleName(barName(row));
  bar->setToolTip(bar->accessibleName());
  if (*row.bar == Bar::VScroll2) {
    // The building height runs from 1000 m at the top down to 0 at the bottom.
    bar->setReversed(true);
  }
  return bar;
}

template <class Widget>
QList<QPointer<Widget>> childrenNamed(const QWidget& window,
                                      const std::array<const char*, 2>& names) {
  QList<QPointer<Widget>> found;
  for (const char* name : names) {
    if (name != nullptr) {
      found.append(window.findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    }
  }
  return found;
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
        Picture1->setAccessibleName(textOf(row.reads));
        control = Picture1;
        break;
      case Kind::image:
        Image1 = new QLabel(this);
        Image1->setScaledContents(true);
        Image1->setAccessibleName(textOf(row.reads));
        control = Image1;
        break;
    }
    control->setObjectName(QLatin1String(row.name));
    if (row.kind == Kind::plot) {
      control->move(row.place.inPixels().topLeft());
    } else {
      control->setGeometry(row.place.inPixels());
    }
    if (row.display) {
      displays.widgets[static_cast<std::size_t>(*row.display)] = control;
    }
  }
  // Once every control is there: the captions that label each box, and the
  // controls that show each bar's results.
  for (const ControlRow& row : controls) {
    if (row.kind == Kind::textBox) {
      findChild<DisplayBox*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly)
          ->setLabels(childrenNamed<QLabel>(*this, row.labelledBy));
    } else if (row.bar) {
      findChild<ScrollBar*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly)
          ->setResults(childrenNamed<QWidget>(*this, row.drives));
    }
  }
}

}  // namespace korbelin
