#include "ui/ScrollBar.h"

#include <QProxyStyle>
#include <QWheelEvent>

namespace korbelin {

namespace {

// A click on the track pages by the large change, whatever the platform's
// style prefers.
class TrackPagingStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
        hint == SH_ScrollBar_MiddleClickAbsolutePosition) {
      return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* trackPagingStyle() {
  static auto* style = new TrackPagingStyle;  // shared by every bar, for the program's life
  return style;
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  setStyle(trackPagingStyle());
  setTracking(false);
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::reverseAction);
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
