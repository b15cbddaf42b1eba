#include "ui/controls/ScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <map>
#include <optional>

namespace korbelin {

namespace {

// A click on the track pages by the large change, whatever the platform's
// style prefers.
class TrackPagingStyle final : public QProxyStyle {
 public:
  // base: the style to draw in, taken over; none: the desktop's.
  explicit TrackPagingStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
        hint == SH_ScrollBar_MiddleClickAbsolutePosition) {
      return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Whether a style gives a horizontal scroll bar its two arrow buttons.
bool drawsArrowButtons(const QStyle& style) {
  QStyleOptionSlider option;
  option.orientation = Qt::Horizontal;
  option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
  option.rect = QRect(0, 0, 200, 25);
  option.maximum = 100;
  option.singleStep = 1;
  option.pageStep = 10;
  option.subControls = QStyle::SC_All;
  const auto part = [&](QStyle::SubControl sub) {
    return style.subControlRect(QStyle::CC_ScrollBar, &option, sub, nullptr);
  };
  return !part(QStyle::SC_ScrollBarAddLine).isEmpty() &&
         !part(QStyle::SC_ScrollBarSubLine).isEmpty();
}

// The application's style, or Fusion where that style leaves out the
// arrows, which are the bars' small change. One per style, shared by every
// bar, for the program's life.
QStyle* trackPagingStyle() {
  // Never destroyed: a map torn down at exit would drop the styles it holds.
  static auto* const styles = new std::map<QString, QStyle*>;
  const QStyle& application = *QApplication::style();
  QStyle*& style = (*styles)[application.name()];
  if (style == nullptr) {
    QStyle* base = drawsArrowButtons(application) ? QStyleFactory::create(application.name())
                                                  : QStyleFactory::create(QStringLiteral("Fusion"));
    style = new TrackPagingStyle(base);
  }
  return style;
}

// What a key does to a bar, in the drawn direction: Add is towards the
// right or lower end.
std::optional<QAbstractSlider::SliderAction> keyAction(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_PageDown:
      return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_PageUp:
      return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_Home:
      return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
      return QAbstractSlider::SliderToMaximum;
    default:
      return std::nullopt;
  }
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  setStyle(trackPagingStyle());
  setTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::reverseAction);
}

void ScrollBar::setQuantity(const BarRange& range, const QString& unit) {
  setRange(range.minimum, range.maximum);
  setSingleStep(1);
  setPageStep(range.largeChange);
  setValue(range.initial);
  positionsPerUnit_ = range.positionsPerUnit;
  unit_ = unit;
}

void ScrollBar::setReversed(bool reverse) {
  reversed = reverse;
  setInvertedAppearance(reverse);
}

// The arrows, the track and the keys act on the drawn bar: with the maximum
// drawn at the top, each step goes the other way in value.
void ScrollBar::reverseAction(int action) {
  if (!reversed) {
    return;
  }
  const int v = value();  // the position before this action
  switch (action) {
    case SliderSingleStepAdd:
      setSliderPosition(v - singleStep());
      break;
    case SliderSingleStepSub:
      setSliderPosition(v + singleStep());
      break;
    case SliderPageStepAdd:
      setSliderPosition(v - pageStep());
      break;
    case SliderPageStepSub:
      setSliderPosition(v + pageStep());
      break;
    case SliderToMinimum:
      setSliderPosition(maximum());
      break;
    case SliderToMaximum:
      setSliderPosition(minimum());
      break;
    default:
      break;
  }
}

// Every key as the drawn bar's arrows and track; a reversed bar turns the
// action round in reverseAction, as it does for the mouse.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
  const auto action = keyAction(event->key());
  if (!action) {
    QScrollBar::keyPressEvent(event);
    return;
  }
  triggerAction(*action);
  event->accept();
}

// The bar with the focus wears a frame in the highlight colour, two pixels
// wide, whatever the style draws.
void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  constexpr int frame = 2;
  QPainter p(this);
  const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
  const QRect r = rect();
  p.fillRect(QRect(r.left(), r.top(), r.width(), frame), colour);
  p.fillRect(QRect(r.left(), r.bottom() - frame + 1, r.width(), frame), colour);
  p.fillRect(QRect(r.left(), r.top(), frame, r.height()), colour);
  p.fillRect(QRect(r.right() - frame + 1, r.top(), frame, r.height()), colour);
}

void ScrollBar::wheelEvent(QWheelEvent* event) {
  if (!reversed) {
    QScrollBar::wheelEvent(event);
    return;
  }
  QWheelEvent turned(event->position(), event->globalPosition(), -event->pixelDelta(),
                     -event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                     event->inverted(), event->source());
  QScrollBar::wheelEvent(&turned);
  event->setAccepted(turned.isAccepted());
}

}  // namespace korbelin
