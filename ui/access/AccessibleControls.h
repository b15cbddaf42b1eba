#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/controls/QtVersions.h"

namespace korbelin {

class Caption;
class DisplayBox;
class QtPlotCanvas;
class ScrollBar;

// Where a text stands in its widget and how it is laid out there.
struct TextPlace {
  QRect rect;  // in the widget's coordinates
  Qt::Alignment alignment;
  bool wraps = false;
  QFont font;
  // A text that is not drawn, for readers only: one line across the middle
  // of rect, the characters spread evenly over its width.
  bool spread = false;
};

// Text that a reader may read but not change, for the captions and the
// displays: no caret, no selection; each character where the screen shows
// it, so that a reader reviewing the screen finds it there, line by line.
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
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;

 protected:
  [[nodiscard]] virtual QString shownText() const = 0;
  [[nodiscard]] virtual TextPlace place() const = 0;

 private:
  // Each character's place in the widget, and where each line starts.
  struct Layout {
    QList<QRect> characters;
    QList<int> lineStarts;
  };
  [[nodiscard]] Layout layOut() const;
  // The line that holds offset, as [start, end).
  [[nodiscard]] QPair<int, int> lineAt(int offset) const;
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
  [[nodiscard]] TextPlace place() const override;
  [[nodiscard]] Caption* caption() const;
};

// A display box: disabled as laid out, read as read-only text, neither
// editable nor focusable, labelled by the captions it carries. While the
// program writes it, it has no text for readers: they are told of the new
// number once the moves settle, not of each edit of Qt's line edit.
class AccessibleDisplayBox final : public ReadOnlyTextWidget {
 public:
  explicit AccessibleDisplayBox(DisplayBox* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  using ReadOnlyTextWidget::text;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 private:
  [[nodiscard]] QString shownText() const override;
  [[nodiscard]] TextPlace place() const override;
  [[nodiscard]] DisplayBox* box() const;
};

// A scroll bar whose value is the quantity it sets, in its own unit: the
// velocity bar reads 20.5 (m/s), not its position 410, and its value's text
// is "20.5 m/s", as the box shows it. A value set by a reader moves the bar
// to the nearest position, which runs its handler as any other move does.
// Its description is the results it drives ("Beaufort force: 7 moderate
// gale"), and its text, spread over the bar, its name and value, so that a
// reader reviewing the screen finds the bar by its name where it stands.
class AccessibleBar final : public ReadOnlyTextWidget,
                            public QAccessibleValueInterface
#if KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES
    ,
                            public QAccessibleAttributesInterface
#endif
{
 public:
  explicit AccessibleBar(ScrollBar* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  using ReadOnlyTextWidget::text;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

#if KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES
  QList<QAccessible::Attribute> attributeKeys() const override;
  QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

  // Whether the description now reads differently than when a reader last
  // read it; readers keep a description until they are told it changed.
  bool descriptionChanged();

 private:
  [[nodiscard]] QString shownText() const override;
  [[nodiscard]] TextPlace place() const override;
  [[nodiscard]] ScrollBar* bar() const;
  // The value as the screen shows it, without its unit: "20.5".
  [[nodiscard]] QString shownValue() const;

  [[nodiscard]] QString results() const;

  mutable QString lastRead;  // null until a reader reads the description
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

// Where the window's announcements come from where Qt has no announcement
// event: a widget of no size, never shown, with the text it last told.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcements"));
  }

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
