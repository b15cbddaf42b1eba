#include "ui/access/AccessibleControls.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "model/NumberForms.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/ScrollBar.h"
#include "ui/handlers/ScrollBars.h"

namespace korbelin {

namespace {

// The context that a caption needs to be understood on its own, and the unit
// that follows it.
struct CaptionContext {
  std::string_view label;
  const char* context;
  const char* unit;
};
constexpr std::array<CaptionContext, 15> captionContexts{{
    {"Label24", "Beaufort force", ""},
    {"Label5", "Top of the boundary layer", "m"},
    {"Label6", "Top of the wall layer", "m"},
    {"Label7", "Reference height", "m"},
    {"Label8", "Reference height", "m"},
    {"Label9", "Top of the lowest layer", "m"},
    {"Label12", "Reference height", "m"},
    {"Label13", "Unit of the heights", ""},
    {"Label14", "Unit of the velocities", ""},
    {"Label11", "Unit of the plot's heights", ""},
    {"Label10", "Unit of the plot's velocities", ""},
    {"Label20", "Unit of the building's height", ""},
    {"Label21", "Unit of the building's width", ""},
    {"Label23", "Force in kilogram-force", ""},
    {"Label19", "Unit of the force", ""},
}};

// The captions beside each display box, one or two.
struct BoxLabels {
  std::string_view box;
  std::array<const char*, 2> labels;
};
constexpr std::array<BoxLabels, 12> boxLabels{{
    {"Text1", {"Label1"}},
    {"Text2", {"Label5"}},
    {"Text3", {"Label4"}},
    {"Text4", {"Label6"}},
    {"Text5", {"Label7"}},
    {"Text6", {"Label8"}},
    {"Text7", {"Label9"}},
    {"Text8", {"Label12"}},
    {"Text9", {"Label16", "Label20"}},
    {"Text10", {"Label17", "Label21"}},
    {"Text11", {"Label18", "Label19"}},
    {"Text12", {"Label23"}},
}};

// The unit of the quantity each bar sets, in the order of Bar: HScroll1
// (roughness class), HScroll2 (velocity), HScroll3 (width), VScroll1 (scale),
// VScroll2 (height).
constexpr std::array<const char*, 5> barUnits{"", "m/s", "m", "", "m"};
static_assert(barUnits.size() == barRanges.size());

template <class Row, std::size_t N, class Key>
const Row* rowFor(const std::array<Row, N>& table, Key Row::*key, const QObject* object) {
  const QByteArray name = object->objectName().toLatin1();
  const std::string_view wanted(name.constData(), static_cast<std::size_t>(name.size()));
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const Row& row) { return row.*key == wanted; });
  return found == table.end() ? nullptr : &*found;
}

QAccessibleInterface* sibling(const QWidget* widget, const char* name) {
  QWidget* window = widget->window();
  QWidget* other = window == nullptr ? nullptr : window->findChild<QWidget*>(QLatin1String(name));
  return other == nullptr ? nullptr : QAccessible::queryAccessibleInterface(other);
}

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

}  // namespace

// Read-only text.

void* ReadOnlyTextWidget::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyTextWidget::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString ReadOnlyTextWidget::text(int startOffset, int endOffset) const {
  const QString shown = shownText();
  const auto size = static_cast<int>(shown.size());
  const int start = std::clamp(startOffset, 0, size);
  const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
  return shown.mid(start, end - start);
}

QString ReadOnlyTextWidget::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

// Captions.

AccessibleCaption::AccessibleCaption(QLabel* label)
    : ReadOnlyTextWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleCaption::label() const { return static_cast<QLabel*>(widget()); }

QString AccessibleCaption::shownText() const { return label()->text(); }

QString AccessibleCaption::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  const QString caption = label()->text().trimmed();
  const CaptionContext* context = rowFor(captionContexts, &CaptionContext::label, label());
  if (context == nullptr) {
    return label()->accessibleName().isEmpty() ? caption : label()->accessibleName();
  }
  QString name = QLatin1String(context->context);
  if (!caption.isEmpty()) {
    name += QStringLiteral(": ") + caption;
    if (*context->unit != '\0') {
      name += QLatin1Char(' ') + QLatin1String(context->unit);
    }
  }
  return name;
}

QAccessible::Role AccessibleCaption::role() const {
  return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

Relations AccessibleCaption::relations(QAccessible::Relation match) const {
  Relations related = QAccessibleWidget::relations(match);
  if (!(match & QAccessible::Labelled)) {
    return related;
  }
  const std::string self = label()->objectName().toStdString();
  for (const BoxLabels& row : boxLabels) {
    const bool labels = std::any_of(row.labels.begin(), row.labels.end(), [&](const char* name) {
      return name != nullptr && self == name;
    });
    if (labels) {
      if (QAccessibleInterface* box = sibling(label(), std::string(row.box).c_str())) {
        related.append({box, QAccessible::Labelled});
      }
    }
  }
  return related;
}

// Display boxes.

AccessibleDisplayBox::AccessibleDisplayBox(QLineEdit* box)
    : ReadOnlyTextWidget(box, QAccessible::EditableText) {}

QLineEdit* AccessibleDisplayBox::box() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleDisplayBox::shownText() const { return box()->text(); }

QString AccessibleDisplayBox::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return box()->text();
  }
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleDisplayBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A display, not a field that is out of use: read, never typed into.
  state.disabled = false;
  state.readOnly = true;
  state.editable = false;
  state.focusable = false;
  state.focused = false;
  return state;
}

Relations AccessibleDisplayBox::relations(QAccessible::Relation match) const {
  Relations related = QAccessibleWidget::relations(match);
  if (!(match & QAccessible::Label)) {
    return related;
  }
  if (const BoxLabels* row = rowFor(boxLabels, &BoxLabels::box, box())) {
    for (const char* name : row->labels) {
      if (QAccessibleInterface* caption = name == nullptr ? nullptr : sibling(box(), name)) {
        related.append({caption, QAccessible::Label});
      }
    }
  }
  return related;
}

bool isAnnounced(const QLineEdit& box) {
  const QString name = box.objectName();
  return name == QLatin1String("Text11") || name == QLatin1String("Text12");
}

// Announcements.

QString AccessibleAnnouncer::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    return static_cast<Announcer*>(widget())->told;
  }
  return QAccessibleWidget::text(t);
}

// Bars.

AccessibleBar::AccessibleBar(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

namespace {

const BarRange* rangeNamed(const QObject* bar) {
  const QString name = bar->objectName();
  const auto found = std::find_if(barRanges.begin(), barRanges.end(), [&](const BarRange& range) {
    return name == QLatin1String(range.name);
  });
  return found == barRanges.end() ? nullptr : &*found;
}

}  // namespace

double AccessibleBar::positionsPerUnit() const {
  const BarRange* range = rangeNamed(bar());
  return range == nullptr ? 1.0 : range->positionsPerUnit;
}

const char* AccessibleBar::unit() const {
  const BarRange* range = rangeNamed(bar());
  return range == nullptr ? "" : barUnits[static_cast<std::size_t>(range->bar)];
}

ScrollBar* AccessibleBar::bar() const { return static_cast<ScrollBar*>(widget()); }

void* AccessibleBar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) {
    return static_cast<QAccessibleValueInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleBar::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) {
    // A tooltip that only repeats the name is not said twice.
    const QString description = QAccessibleWidget::text(t);
    return description == QAccessibleWidget::text(QAccessible::Name) ? QString() : description;
  }
  if (t != QAccessible::Value) {
    return QAccessibleWidget::text(t);
  }
  QString value = QString::fromStdString(displayNumber(bar()->value() / positionsPerUnit()));
  if (*unit() != '\0') {
    value += QLatin1Char(' ') + QLatin1String(unit());
  }
  return value;
}

QVariant AccessibleBar::currentValue() const { return bar()->value() / positionsPerUnit(); }

void AccessibleBar::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double wanted = value.toDouble(&isNumber);
  if (!isNumber || !std::isfinite(wanted)) {
    return;
  }
  const double position =
      std::clamp(std::nearbyint(wanted * positionsPerUnit()), static_cast<double>(bar()->minimum()),
                 static_cast<double>(bar()->maximum()));
  bar()->setValue(static_cast<int>(position));
}

QVariant AccessibleBar::maximumValue() const { return bar()->maximum() / positionsPerUnit(); }

QVariant AccessibleBar::minimumValue() const { return bar()->minimum() / positionsPerUnit(); }

QVariant AccessibleBar::minimumStepSize() const { return bar()->singleStep() / positionsPerUnit(); }

// The plot.

AccessiblePlot::AccessiblePlot(QtPlotCanvas* plot) : QAccessibleWidget(plot, QAccessible::Chart) {}

QString AccessiblePlot::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) {
    const auto* source = widget()->findChild<PlotDescriptionSource*>();
    if (source != nullptr && source->describe) {
      return QString::fromStdString(source->describe());
    }
  }
  return QAccessibleWidget::text(t);
}

QStringList AccessiblePlot::actionNames() const {
  return QStringList{QAccessibleActionInterface::pressAction()} + QAccessibleWidget::actionNames();
}

void AccessiblePlot::doAction(const QString& actionName) {
  if (actionName == QAccessibleActionInterface::pressAction()) {
    Q_EMIT static_cast<QtPlotCanvas*>(widget())->clicked();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace korbelin
