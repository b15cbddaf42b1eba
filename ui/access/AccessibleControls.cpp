/*
 * Answers what screen readers ask of the window's controls: name, value, state, relations,
 * actions, and the text with its place on the screen. The answers are worked out from the live
 * widget at each request, so nothing here has to be refreshed when a control changes; the one
 * exception is a bar, which remembers the description last read from it. Text requests meet in one
 * base class, which asks the derived class for the string and for where it stands, lays it out
 * anew, and derives character rectangles, hit tests and lines from that layout. Captions, boxes
 * and bars refer to one another through their readers, so the wording of a caption's name also
 * shapes a bar's description.
 */
#include "ui/access/AccessibleControls.h"

#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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
  // The caller turns the void pointer straight back into the interface it asked for. With several
  // base classes these sit at different addresses, so the cast to the exact base must come before
  // the conversion to void*.
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyTextWidget::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// Out-of-range offsets are clamped rather than refused, and a negative endOffset means the end of
// the text. For "20.5 m/s", 8 characters, (5, -1) gives "m/s"; (6, 2) has its end raised to 6 and
// gives an empty string.
QString ReadOnlyTextWidget::text(int startOffset, int endOffset) const {
  const QString shown = shownText();
  const auto size = static_cast<int>(shown.size());
  const int start = std::clamp(startOffset, 0, size);
  const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
  return shown.mid(start, end - start);
}

// The whole text is reported as one run without attributes, whatever the offset, so a reader
// stepping from run to run is done after one.
QString ReadOnlyTextWidget::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

// Laid out as Qt draws a text in a rectangle: lines of the font's height
// from the top, the middle or the bottom, each aligned across the width,
// broken between words where the text wraps.
ReadOnlyTextWidget::Layout ReadOnlyTextWidget::layOut() const {
  const TextPlace where = place();
  // Text for readers only is never wrapped, so its single line starts at 0 even when the text is
  // empty. In that case the loop does not run, and the division by count is never reached.
  if (where.spread) {
    const int count = characterCount();
    const int height = QFontMetrics(where.font).height();
    const int top = where.rect.top() + (where.rect.height() - height) / 2;
    Layout laid{{}, {0}};
    for (int c = 0; c < count; ++c) {
      // Each edge is computed from the full width, not by adding up a rounded character width, so
      // one character's right edge is the next one's left and no pixels are lost. Three characters
      // over a width of 100 get 0 to 33, 33 to 66 and 66 to 100.
      const int left = where.rect.left() + where.rect.width() * c / count;
      const int right = where.rect.left() + where.rect.width() * (c + 1) / count;
      // With more characters than pixels some would come out with no width and could never be hit;
      // they get one pixel, which may overlap the next character.
      laid.characters.append(QRect(left, top, std::max(1, right - left), height));
    }
    return laid;
  }
  QTextLayout layout(shownText(), where.font);
  // QTextLayout aligns across the width only, so just the horizontal flags go in; the vertical
  // ones are applied by hand once the total height is known.
  QTextOption option(where.alignment & Qt::AlignHorizontal_Mask);
  option.setWrapMode(where.wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal height = 0;
  // createLine returns an invalid line when the text is used up. A line's width must be set before
  // its height is read, since the width decides which characters, and so which fonts, fall on it.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(where.rect.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  qreal top = where.rect.top();
  // A text of height 16 in a rectangle of height 40 starts 12 below its top when centred and 24
  // below when at the bottom. With neither flag it stays at the top.
  if (where.alignment & Qt::AlignVCenter) {
    top += (where.rect.height() - height) / 2;
  } else if (where.alignment & Qt::AlignBottom) {
    top += where.rect.height() - height;
  }
  Layout laid;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    laid.lineStarts.append(line.textStart());
    for (int c = line.textStart(); c < line.textStart() + line.textLength(); ++c) {
      // In right-to-left text the position after a character lies left of the one before it, hence
      // the smaller of the two as the left edge and the absolute difference as the width.
      const qreal from = line.cursorToX(c);
      const qreal to = line.cursorToX(c + 1);
      // toAlignedRect rounds outward, so neighbouring rectangles may share a pixel column;
      // offsetAtPoint then takes the earlier character.
      laid.characters.append(QRectF(where.rect.left() + std::min(from, to), top + line.y(),
                                    std::abs(to - from), line.height())
                                 .toAlignedRect());
    }
  }
  return laid;
}

QRect ReadOnlyTextWidget::characterRect(int offset) const {
  const Layout laid = layOut();
  // The offset just past the last character has no rectangle either, as there is no caret to show
  // there.
  if (offset < 0 || offset >= laid.characters.size()) {
    return {};
  }
  const QRect local = laid.characters[offset];
  return {widget()->mapToGlobal(local.topLeft()), local.size()};
}

// Takes screen coordinates, the counterpart of characterRect. A point in the widget but beside the
// text gives -1, not the nearest character.
int ReadOnlyTextWidget::offsetAtPoint(const QPoint& point) const {
  const QPoint local = widget()->mapFromGlobal(point);
  const Layout laid = layOut();
  for (int i = 0; i < laid.characters.size(); ++i) {
    if (laid.characters[i].contains(local)) {
      return i;
    }
  }
  return -1;
}

QPair<int, int> ReadOnlyTextWidget::lineAt(int offset) const {
  const Layout laid = layOut();
  const int size = characterCount();
  // Searched from the last line back, so the first start not beyond offset is the right one. With
  // starts 0 and 9 in a text of 15, offset 12 gives [9, 15) and offset 8 gives [0, 9). The test
  // for i == 0 puts a negative offset on the first line.
  for (int i = static_cast<int>(laid.lineStarts.size()) - 1; i >= 0; --i) {
    if (offset >= laid.lineStarts[i] || i == 0) {
      const int end = i + 1 < laid.lineStarts.size() ? laid.lineStarts[i + 1] : size;
      return {laid.lineStarts[i], end};
    }
  }
  return {0, size};
}

// Lines as the text is laid out on the screen; characters, words and the
// rest as Qt finds them in the text.
QString ReadOnlyTextWidget::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
  }
  const int size = characterCount();
  // An offset equal to the size is accepted, as the place after the last character, and is taken
  // below as part of the last line.
  if (offset < 0 || offset > size || size == 0) {
    *startOffset = *endOffset = -1;
    return {};
  }
  const auto [start, end] = lineAt(std::min(offset, size - 1));
  *startOffset = start;
  *endOffset = end;
  return text(start, end);
}

QString ReadOnlyTextWidget::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  }
  const int size = characterCount();
  // A line start of 0 stands for every case with nothing before: the first line, an empty text and
  // a negative offset. Otherwise the character just before the start belongs to the previous line,
  // and textAtOffset finds that line from it.
  const int lineStart = offset < 0 || size == 0 ? 0 : lineAt(std::min(offset, size - 1)).first;
  if (lineStart == 0) {
    *startOffset = *endOffset = -1;
    return {};
  }
  return textAtOffset(lineStart - 1, boundaryType, startOffset, endOffset);
}

QString ReadOnlyTextWidget::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
  }
  const int size = characterCount();
  // The mirror of textBeforeOffset: the end of a line is the start of the next, so it serves
  // directly as an offset there. An end at the size means that no line follows.
  const int lineEnd = offset < 0 || size == 0 ? size : lineAt(std::min(offset, size - 1)).second;
  if (lineEnd >= size) {
    *startOffset = *endOffset = -1;
    return {};
  }
  return textAtOffset(lineEnd, boundaryType, startOffset, endOffset);
}

// Captions.

AccessibleCaption::AccessibleCaption(Caption* caption)
    : ReadOnlyTextWidget(caption, QAccessible::StaticText) {}

// The cast needs no check because the constructor accepts only a Caption; the other readers here
// rely on the same rule.
Caption* AccessibleCaption::caption() const { return static_cast<Caption*>(widget()); }

QString AccessibleCaption::shownText() const { return caption()->text(); }

TextPlace AccessibleCaption::place() const {
  QRect rect = caption()->contentsRect();
  const int margin = caption()->margin();
  rect.adjust(margin, margin, -margin, -margin);
  return {rect, caption()->alignment(), caption()->wordWrap(), caption()->font()};
}

// With the context "Beaufort force" and the text "6 strong breeze" the name is "Beaufort force: 6
// strong breeze". An empty text leaves the context alone, without colon or unit, and a caption
// without context is named by its trimmed text, its unit unused. Bars repeat this name in their
// descriptions, and announceCaption speaks it.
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
  // match is a set of flags, so it is tested by bit. The links are stored only in the boxes; the
  // caption finds its own by searching the boxes that share its parent, and a box placed elsewhere
  // would not be found.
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

TextPlace AccessibleDisplayBox::place() const {
  return {box()->textRect(), box()->alignment(), false, box()->font()};
}

void* AccessibleDisplayBox::interface_cast(QAccessible::InterfaceType type) {
  // Only the text interface goes away during a write; the value can still be read. A bar asked for
  // its results at that moment gets no text from the box and lists its name without the number.
  if (type == QAccessible::TextInterface && box()->isBeingWritten()) {
    return nullptr;
  }
  return ReadOnlyTextWidget::interface_cast(type);
}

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
    // A caption may be destroyed before its box; the QPointer is then null and the label is left
    // out.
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
    // Read from the widget at the time of the request, so the text must be stored before the
    // events that make a reader ask for it.
    return static_cast<Announcer*>(widget())->told;
  }
  return QAccessibleWidget::text(t);
}

// Bars.

AccessibleBar::AccessibleBar(ScrollBar* bar) : ReadOnlyTextWidget(bar, QAccessible::ScrollBar) {}

ScrollBar* AccessibleBar::bar() const { return static_cast<ScrollBar*>(widget()); }

void* AccessibleBar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) {
    return static_cast<QAccessibleValueInterface*>(this);
  }
#if KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES
  if (type == QAccessible::AttributesInterface) {
    return static_cast<QAccessibleAttributesInterface*>(this);
  }
#endif
  return ReadOnlyTextWidget::interface_cast(type);
}

QString AccessibleBar::shownValue() const {
  // Position 410 at 20 positions to the unit is shown as 20.5.
  return QString::fromStdString(displayNumber(bar()->value() / bar()->positionsPerUnit()));
}

QString AccessibleBar::results() const {
  QStringList results;
  for (const QPointer<QWidget>& control : bar()->results()) {
    QAccessibleInterface* reader =
        control.isNull() ? nullptr : QAccessible::queryAccessibleInterface(control.data());
    if (reader == nullptr) {
      continue;
    }
    QString result = reader->text(QAccessible::Name);
    // A box's name does not hold its number, so its text is added. A caption has a text interface
    // too, but its name already contains the text, which would be said twice; the role tells the
    // two apart.
    if (QAccessibleTextInterface* shown = reader->textInterface();
        shown != nullptr && reader->role() == QAccessible::EditableText) {
      result += QStringLiteral(": ") + shown->text(0, shown->characterCount());
    }
    results.append(result);
  }
  return results.join(QStringLiteral("; "));
}

QString AccessibleBar::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) {
    // Reading has a side effect: the text handed out is kept as what the reader now knows, and
    // descriptionChanged compares with it. Code that reads the description for its own use would
    // hide a change from readers.
    lastRead = results();
    return lastRead;
  }
  if (t != QAccessible::Value) {
    return QAccessibleWidget::text(t);
  }
  QString value = shownValue();
  if (!bar()->unit().isEmpty()) {
    value += QLatin1Char(' ') + bar()->unit();
  }
  return value;
}

bool AccessibleBar::descriptionChanged() {
  // Null means that nobody has read the description yet, so no reader holds an outdated one.
  if (lastRead.isNull()) {
    return false;
  }
  QString description = results();
  if (description == lastRead) {
    return false;
  }
  // The new text counts as told from here on, and a second call returns false. The caller must
  // therefore send its event whenever this returns true, or the change is lost to readers.
  lastRead = std::move(description);
  return true;
}

QString AccessibleBar::shownText() const {
  return text(QAccessible::Name) + QStringLiteral(": ") + text(QAccessible::Value);
}

TextPlace AccessibleBar::place() const {
  // The final true asks for the spread layout, which ignores the alignment and the wrapping given
  // here.
  return {bar()->rect(), Qt::AlignHCenter | Qt::AlignVCenter, false, bar()->font(), true};
}

QVariant AccessibleBar::currentValue() const { return bar()->value() / bar()->positionsPerUnit(); }

void AccessibleBar::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double wanted = value.toDouble(&isNumber);
  // NaN has to be stopped here: it would pass through the clamp unchanged, and its conversion to
  // int is undefined.
  if (!isNumber || !std::isfinite(wanted)) {
    return;
  }
  // Clamped while still a double, because a huge value would not fit an int. At 20 positions to
  // the unit, 20.52 becomes 410.4 and moves the bar to 410.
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

#if KORBELIN_QT_HAS_ACCESSIBLE_ATTRIBUTES
// The bar's true step; readers take the value's text from its attributes.
QVariant AccessibleBar::minimumStepSize() const {
  return bar()->singleStep() / bar()->positionsPerUnit();
}

QList<QAccessible::Attribute> AccessibleBar::attributeKeys() const {
  return {QAccessible::Attribute::Custom};
}

QVariant AccessibleBar::attributeValue(QAccessible::Attribute key) const {
  if (key != QAccessible::Attribute::Custom) {
    return {};
  }
  // The custom attribute carries a hash of names and texts, and the variant must hold exactly this
  // type for its receiver to unpack it.
  return QVariant::fromValue(
      QHash<QString, QString>{{QStringLiteral("valuetext"), text(QAccessible::Value)}});
}
#else
// Where the bridge carries no text of the value, readers format the number
// with as many decimals as the step has (Orca): the step reported is one
// unit of the shown value's last decimal, so that 20.5 is read "20.5", not
// "20.50", and 40 "40".
QVariant AccessibleBar::minimumStepSize() const {
  const QString shown = shownValue();
  const auto point = shown.indexOf(QLatin1Char('.'));
  // "20.5" has its point at index 2 of 4 characters, which leaves 1 decimal and a step of 0.1;
  // "40" has no point and gives a step of 1. The step thus changes with the current value.
  const auto decimals = point < 0 ? 0 : shown.size() - point - 1;
  return std::pow(10.0, -static_cast<double>(decimals));
}
#endif

// The plot.

AccessiblePlot::AccessiblePlot(QtPlotCanvas* plot) : QAccessibleWidget(plot, QAccessible::Chart) {}

QString AccessiblePlot::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) {
    const auto* source = widget()->findChild<PlotDescriptionSource*>();
    // The source does not exist until describePlotBy is called, and calling an empty std::function
    // throws; in both cases the widget's own description is used. Unlike a bar's, a description
    // read here is not recorded as told.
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
    // The plot's own signal is emitted, so whatever is connected to a mouse click runs for a
    // reader's press as well.
    Q_EMIT static_cast<QtPlotCanvas*>(widget())->clicked();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace korbelin
