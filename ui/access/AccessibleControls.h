#pragma once

#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

namespace korbelin {

class Caption;
class DisplayBox;
class QtPlotCanvas;
class ScrollBar;

// Text that a reader may read but not change, for the captions and the
// displays: no caret, no selection, the whole text in one piece.
class ReadOnlyTextWidget : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadOnlyTextWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(shownText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 protected:
  [[nodiscard]] virtual QString shownText() const = 0;
};

// A caption: its text as it stands, its name the text with the context and
// unit it needs ("Beaufort force: 7 moderate gale"), labelling the boxes
// that name it among their labels.
class AccessibleCaption final : public ReadOnlyTextWidget {
 public:
  explicit AccessibleCaption(Caption* caption);

  QString text(QAccessible::Text t) const override;
  using ReadOnlyTextWidget::text;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 private:
  [[nodiscard]] QString shownText() const override;
  [[nodiscard]] Caption* caption() const;
};

// A display box: disabled as laid out, read as read-only text, neither
// editable nor focusable, labelled by the captions it carries.
class AccessibleDisplayBox final : public ReadOnlyTextWidget {
 public:
  explicit AccessibleDisplayBox(DisplayBox* box);

  QString text(QAccessible::Text t) const override;
  using ReadOnlyTextWidget::text;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 private:
  [[nodiscard]] QString shownText() const override;
  [[nodiscard]] DisplayBox* box() const;
};

// A scroll bar whose value is the quantity it sets, in its own unit: the
// velocity bar reads 20.5 (m/s), not its position 410. A value set by a
// reader moves the bar to the nearest position, which runs its handler as
// any other move does.
class AccessibleBar final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleBar(ScrollBar* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  [[nodiscard]] ScrollBar* bar() const;
};

// Where the plot's description comes from, kept with the plot, and the
// description readers were last told of.
class PlotDescriptionSource final : public QObject {
  Q_OBJECT

 public:
  explicit PlotDescriptionSource(QObject* plot) : QObject(plot) {}

  std::function<std::string()> describe;
  std::string told;
};

// The plot: a chart whose name says what it is and whose description what it
// shows; pressing it redraws it, as a click does.
class AccessiblePlot final : public QAccessibleWidget {
 public:
  explicit AccessiblePlot(QtPlotCanvas* plot);

  QString text(QAccessible::Text t) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
};

// Where the window's announcements come from: a widget of no size, never
// shown, with the changes kept since the last announcement and the last one
// told.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcements"));
  }

  QStringList pending;
  QString told;
};

// The announcements, read as a notification whose name is the last one told.
class AccessibleAnnouncer final : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override;
};

// The window, read as a window by its caption.
class AccessibleWindow final : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

}  // namespace korbelin
