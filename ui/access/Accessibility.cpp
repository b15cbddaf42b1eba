#include "ui/access/Accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "ui/access/AccessibleControls.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/Caption.h"
#include "ui/controls/DisplayBox.h"
#include "ui/controls/ScrollBar.h"

namespace korbelin {

namespace {

Announcer& announcerOf(QWidget& window) {
  auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
  return announcer != nullptr ? *announcer : *new Announcer(&window);
}

// Our own controls, found by their type; a plain widget that is a window of
// its own (the program's window) reads as a window. Qt asks once for each
// class of the object, from its own up to QObject, and keeps the first
// answer.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  if (auto* bar = qobject_cast<ScrollBar*>(object)) {
    return new AccessibleBar(bar);
  }
  if (auto* caption = qobject_cast<Caption*>(object)) {
    return new AccessibleCaption(caption);
  }
  if (auto* box = qobject_cast<DisplayBox*>(object)) {
    return new AccessibleDisplayBox(box);
  }
  if (auto* plot = qobject_cast<QtPlotCanvas*>(object)) {
    return new AccessiblePlot(plot);
  }
  if (auto* announcer = qobject_cast<Announcer*>(object)) {
    return new AccessibleAnnouncer(announcer);
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (className == QLatin1String("QWidget") && widget != nullptr && widget->isWindow()) {
    return new AccessibleWindow(widget);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    return true;
  }();
  (void)installed;
}

void describePlotBy(QtPlotCanvas& plot, std::function<std::string()> describe) {
  auto* source = plot.findChild<PlotDescriptionSource*>();
  if (source == nullptr) {
    source = new PlotDescriptionSource(&plot);
  }
  source->describe = std::move(describe);
}

void plotChanged(QtPlotCanvas& plot) {
  if (!QAccessible::isActive()) {
    return;
  }
  auto* source = plot.findChild<PlotDescriptionSource*>();
  if (source == nullptr) {
    return;
  }
  std::string description = source->describe();
  if (description == source->told) {
    return;
  }
  source->told = std::move(description);
  QAccessibleEvent event(&plot, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void announceCaption(QLabel& caption, const QString& before) {
  if (!QAccessible::isActive() || caption.text() == before) {
    return;
  }
  QAccessibleTextUpdateEvent text(&caption, 0, before, caption.text());
  QAccessible::updateAccessibility(&text);
  // A label without a name of its own has told of its new name already.
  if (!caption.accessibleName().isEmpty()) {
    QAccessibleEvent name(&caption, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
  }
  if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&caption)) {
    noteChange(caption, reader->text(QAccessible::Name));
  }
}

void announceDisplay(DisplayBox& box, const QString& before) {
  if (!QAccessible::isActive() || box.text() == before || !box.isAnnounced()) {
    return;
  }
  noteChange(box, box.accessibleName() + QStringLiteral(": ") + box.text());
}

void noteChange(QWidget& control, const QString& change) {
  if (QAccessible::isActive() && control.window() != nullptr) {
    announcerOf(*control.window()).pending.append(change);
  }
}

void announceChanges(QWidget& window) {
  auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
  if (announcer == nullptr || announcer->pending.isEmpty()) {
    return;
  }
  const QStringList changes = std::exchange(announcer->pending, {});
  if (!QAccessible::isActive() || !window.isVisible()) {
    return;
  }
  announcer->told = changes.join(QStringLiteral("; "));
  QAccessibleEvent name(announcer, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace korbelin
