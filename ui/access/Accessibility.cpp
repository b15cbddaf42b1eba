#include "ui/access/Accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "ui/access/AccessibleControls.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/controls/Caption.h"
#include "ui/controls/DisplayBox.h"
#include "ui/controls/QtVersions.h"
#include "ui/controls/ScrollBar.h"

namespace korbelin {

namespace {

// What the window has yet to tell readers, kept with the window until the
// moves settle.
class Tidings final : public QObject {
  Q_OBJECT

 public:
  explicit Tidings(QWidget& window) : QObject(&window), window_(window) {
    settle.setSingleShot(true);
    settle.setInterval(settleTime);
    connect(&settle, &QTimer::timeout, this, &Tidings::tell);
  }

  static Tidings* of(const QWidget& window) {
    return window.findChild<Tidings*>(QString(), Qt::FindDirectChildrenOnly);
  }
  static Tidings& made(QWidget& window) {
    Tidings* tidings = of(window);
    return tidings != nullptr ? *tidings : *new Tidings(window);
  }

  void note(QWidget& control, const QString& change) {
    for (auto& [kept, text] : changes) {
      if (kept == &control) {
        text = change;
        return;
      }
    }
    changes.append({&control, change});
  }
  void noteBox(DisplayBox& box, const QString& before) {
    for (const auto& [kept, text] : boxes) {
      if (kept == &box) {
        return;  // told from what readers last heard
      }
    }
    boxes.append({&box, before});
  }
  void notePlot(QtPlotCanvas& plot) {
    if (!plots.contains(&plot)) {
      plots.append(&plot);
    }
  }

  QTimer settle;

 private:
  void tell();
  void announce(const QString& text);

  QWidget& window_;
  QList<QPair<QPointer<QWidget>, QString>> changes;
  QList<QPair<QPointer<DisplayBox>, QString>> boxes;
  QList<QPointer<QtPlotCanvas>> plots;
  int nextAnnouncer = 0;
};

bool listened(const QWidget& control) {
  return QAccessible::isActive() && control.window() != nullptr && control.window()->isVisible();
}

void Tidings::tell() {
  auto changed = std::exchange(changes, {});
  auto changedBoxes = std::exchange(boxes, {});
  auto changedPlots = std::exchange(plots, {});
  if (!listened(window_)) {
    return;
  }
  for (const auto& [box, before] : changedBoxes) {
    if (box != nullptr && box->text() != before) {
      QAccessibleTextUpdateEvent text(box, 0, before, box->text());
      QAccessible::updateAccessibility(&text);
    }
  }
  // The bars whose results changed.
  for (ScrollBar* bar : window_.findChildren<ScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    auto* reader = static_cast<AccessibleBar*>(QAccessible::queryAccessibleInterface(bar));
    if (reader != nullptr && reader->descriptionChanged()) {
      QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
  for (const QPointer<QtPlotCanvas>& plot : changedPlots) {
    auto* source = plot == nullptr ? nullptr : plot->findChild<PlotDescriptionSource*>();
    if (source == nullptr) {
      continue;
    }
    std::string description = source->describe();
    if (description != source->told) {
      source->told = std::move(description);
      QAccessibleEvent event(plot, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
  QStringList texts;
  for (const auto& [control, text] : changed) {
    if (control != nullptr) {
      texts.append(text);
    }
  }
  if (!texts.isEmpty()) {
    announce(texts.join(QStringLiteral("; ")));
  }
}

#if KORBELIN_QT_ANNOUNCES
void Tidings::announce(const QString& text) {
  QAccessibleAnnouncementEvent announcement(&window_, text);
  QAccessible::updateAccessibility(&announcement);
}
#else
// A reader reads a notification's text when it comes to handle its
// showing, which may be after the next one: each announcement takes the
// next of a few notifications in turn, and keeps its text until that one's
// turn comes again.
void Tidings::announce(const QString& text) {
  constexpr int announcers = 3;
  const auto all = window_.findChildren<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
  Announcer* announcer = nextAnnouncer < all.size() ? all[nextAnnouncer] : new Announcer(&window_);
  nextAnnouncer = (nextAnnouncer + 1) % announcers;
  announcer->told = text;
  QAccessibleEvent name(announcer, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
#endif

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

// While the program writes a box, the box has no text for readers, so that
// Qt's bridge passes on none of the line edit's own edits (the box's change
// is told once the moves settle). The bridge warns of each caret move it
// then cannot pass on; that warning is dropped, every other message goes
// where it went.
QtMessageHandler previousHandler = nullptr;
void dropCaretWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && context.category != nullptr &&
      qstrcmp(context.category, "qt.accessibility.atspi") == 0 &&
      message.startsWith(QLatin1String("Sending TextCaretMoved from object that does not"))) {
    return;
  }
  previousHandler(type, context, message);
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    previousHandler = qInstallMessageHandler(dropCaretWarnings);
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
  if (listened(plot)) {
    Tidings::made(*plot.window()).notePlot(plot);
  }
}

void announceCaption(QLabel& caption, const QString& before) {
  if (!listened(caption) || caption.text() == before) {
    return;
  }
  if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&caption)) {
    noteChange(caption, reader->text(QAccessible::Name));
  }
}

void announceDisplay(DisplayBox& box, const QString& before) {
  if (!listened(box) || box.text() == before) {
    return;
  }
  Tidings::made(*box.window()).noteBox(box, before);
  if (box.isAnnounced()) {
    noteChange(box, box.accessibleName() + QStringLiteral(": ") + box.text());
  }
}

void noteChange(QWidget& control, const QString& change) {
  if (listened(control)) {
    Tidings::made(*control.window()).note(control, change);
  }
}

void announceChanges(QWidget& window) {
  if (Tidings* tidings = Tidings::of(window)) {
    tidings->settle.start();
  }
}

bool hasChangesToTell(const QWidget& window) {
  const Tidings* tidings = Tidings::of(window);
  return tidings != nullptr && tidings->settle.isActive();
}

}  // namespace korbelin

#include "Accessibility.moc"
