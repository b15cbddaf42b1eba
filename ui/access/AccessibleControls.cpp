#include "ui/access/AccessibleControls.h"

#include <algorithm>
#include <cmath>

#include "model/NumberForms.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/Caption.h"
#include "ui/controls/DisplayBox.h"
#include "ui/controls/ScrollBar.h"

namespace korbelin {

namespace {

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

AccessibleCaption::AccessibleCaption(Caption* caption)
    : ReadOnlyTextWidget(caption, QAccessible::StaticText) {}

Caption* AccessibleCaption::caption() const { return static_cast<Caption*>(widget()); }

QString AccessibleCaption::shownText() const { return caption()->text(); }

QString AccessibleCaption::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  const QString shown = caption()->text().trimmed();
  if (caption()->context().isEmpty()) {
    return shown;
  }
  QString name = caption()->context();
  if (!shown.isEmpty()) {
    name += QStringLiteral(": ") + shown;
    if (!caption()->unit().isEmpty()) {
      name += QLatin1Char(' ') + caption()->unit();
    }
  }
  return name;
}

Relations AccessibleCaption::relations(QAccessible::Relation match) const {
  Relations related = QAccessibleWidget::relations(match);
  if (!(match & QAccessible::Labelled) || caption()->parentWidget() == nullptr) {
    return related;
  }
  const auto boxes =
      caption()->parentWidget()->findChildren<DisplayBox*>(QString(), Qt::FindDirectChildrenOnly);
  for (DisplayBox* box : boxes) {
    if (box->labels().contains(caption())) {
      if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box)) {
        related.append({reader, QAccessible::Labelled});
      }
    }
  }
  return related;
}

// Display boxes.

AccessibleDisplayBox::AccessibleDisplayBox(DisplayBox* box)
    : ReadOnlyTextWidget(box, QAccessible::EditableText) {}

DisplayBox* AccessibleDisplayBox::box() const { return static_cast<DisplayBox*>(widget()); }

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
  for (const QPointer<QLabel>& caption : box()->labels()) {
    if (QAccessibleInterface* reader =
            caption.isNull() ? nullptr : QAccessible::queryAccessibleInterface(caption.data())) {
      related.append({reader, QAccessible::Label});
    }
  }
  return related;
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
  QString value = QString::fromStdString(displayNumber(bar()->value() / bar()->positionsPerUnit()));
  if (!bar()->unit().isEmpty()) {
    value += QLatin1Char(' ') + bar()->unit();
  }
  return value;
}

QVariant AccessibleBar::currentValue() const { return bar()->value() / bar()->positionsPerUnit(); }

void AccessibleBar::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double wanted = value.toDouble(&isNumber);
  if (!isNumber || !std::isfinite(wanted)) {
    return;
  }
  const double position =
      std::clamp(std::nearbyint(wanted * bar()->positionsPerUnit()),
                 static_cast<double>(bar()->minimum()), static_cast<double>(bar()->maximum()));
  bar()->setValue(static_cast<int>(position));
}

QVariant AccessibleBar::maximumValue() const {
  return bar()->maximum() / bar()->positionsPerUnit();
}

QVariant AccessibleBar::minimumValue() const {
  return bar()->minimum() / bar()->positionsPerUnit();
}

QVariant AccessibleBar::minimumStepSize() const {
  return bar()->singleStep() / bar()->positionsPerUnit();
}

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
