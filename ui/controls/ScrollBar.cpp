#include "ui/controls/ScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <optional>

#include "ui/controls/Contrast.h"

namespace korbelin {

namespace {

// The least contrast between a thumb and its track, by the thumb's face or
// by its outline, that lets a person see where the thumb is (WCAG 2.2).
constexpr double leastContrast = 3.0;

// A horizontal bar of a size and a palette, its thumb in the middle.
QStyleOptionSlider probeBar(const QPalette& palette) {
  QStyleOptionSlider option;
  option.orientation = Qt::Horizontal;
  option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
  option.rect = QRect(0, 0, 200, 25);
  option.palette = palette;
  option.maximum = 100;
  option.sliderPosition = 50;
  option.sliderValue = 50;
  option.singleStep = 1;
  option.pageStep = 10;
  option.subControls = QStyle::SC_All;
  return option;
}

// Whether a style's thumb stands out from its track, and the colour of the
// outline that makes it stand out where it does not.
struct ThumbLook {
  bool outlined = false;
  QColor outline;
};

// Measured from the pixels of a bar that the style draws in the palette:
// the thumb's face at its middle, and its two outer columns on the side of
// the track, against the track beside it.
ThumbLook measureThumb(const QStyle& style, const QPalette& palette) {
  const QStyleOptionSlider option = probeBar(palette);
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(palette.color(QPalette::Window));
  {
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &p, nullptr);
  }
  const QRect thumb =
      style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, nullptr);
  const QRect track =
      style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, nullptr);
  if (thumb.isEmpty() || track.isEmpty()) {
    return {};
  }
  const QColor trackColour = image.pixelColor(track.center());
  const QColor face = image.pixelColor(thumb.center());
  const int y = thumb.center().y();
  double strongest = contrastRatio(face, trackColour);
  for (int k = 0; k < 2; ++k) {
    strongest =
        std::max(strongest, contrastRatio(image.pixelColor(thumb.right() - k, y), trackColour));
  }
  if (strongest >= leastContrast) {
    return {};
  }
  return {true,
          mostDistinct({palette.color(QPalette::WindowText), palette.color(QPalette::ButtonText),
                        blackOrWhiteAgainst(trackColour)},
                       {trackColour, face})};
}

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
  const QStyleOptionSlider option = probeBar(style.standardPalette());
  const auto part = [&](QStyle::SubControl sub) {
    return style.subControlRect(QStyle::CC_ScrollBar, &option, sub, nullptr);
  };
  return !part(QStyle::SC_ScrollBarAddLine).isEmpty() &&
         !part(QStyle::SC_ScrollBarSubLine).isEmpty();
}

// How the bars' style draws the thumb in a palette, measured once for each
// style and palette the bars are drawn in.
const ThumbLook& thumbLook(const QStyle& style, const QPalette& palette) {
  // Never destroyed, like the styles it is measured for.
  static auto* const looks = new std::map<std::pair<const QStyle*, qint64>, ThumbLook>;
  const auto key = std::make_pair(&style, palette.cacheKey());
  auto found = looks->find(key);
  if (found == looks->end()) {
    found = looks->emplace(key, measureThumb(style, palette)).first;
  }
  return found->second;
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

// The part of the bar that shows: its rectangle less the controls that its
// parent lays over it.
QRect ScrollBar::shownRect() const {
  QRegion shown(rect());
  if (const QWidget* parent = parentWidget()) {
    const QObjectList& siblings = parent->children();  // from the bottom up
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
      const auto* over = qobject_cast<const QWidget*>(siblings[i]);
      if (over != nullptr && !over->isHidden() && !over->isWindow()) {
        shown -= over->geometry().translated(-pos());
      }
    }
  }
  return shown.boundingRect();
}

// Two pixels wide, round the part of the bar that shows.
constexpr int focusFrame = 2;

// Over what the style draws: the ends of the thumb outlined where its face
// and edges stand out from the track by less than 3:1, kept clear of the
// focus frame's band and the pixel inside it; and the bar with the focus
// framed in the colour of the palette that stands out most from the window
// and the buttons, so that the frame shows in every colour scheme: the
// highlight, the text, or black or white.
void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  QPainter p(this);
  const QPalette& colours = palette();
  const QRect shown = shownRect();
  if (const ThumbLook& look = thumbLook(*style(), colours); look.outlined) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const int clear = focusFrame + 1;
    p.setClipRect(shown.adjusted(clear, clear, -clear, -clear));
    if (orientation() == Qt::Horizontal) {
      p.fillRect(QRect(thumb.left(), shown.top(), 1, shown.height()), look.outline);
      p.fillRect(QRect(thumb.right(), shown.top(), 1, shown.height()), look.outline);
    } else {
      p.fillRect(QRect(shown.left(), thumb.top(), shown.width(), 1), look.outline);
      p.fillRect(QRect(shown.left(), thumb.bottom(), shown.width(), 1), look.outline);
    }
    p.setClipping(false);
  }
  if (!hasFocus()) {
    return;
  }
  const QColor window = colours.color(QPalette::Active, QPalette::Window);
  const QColor colour = mostDistinct(
      {colours.color(QPalette::Active, QPalette::Highlight),
       colours.color(QPalette::Active, QPalette::WindowText), blackOrWhiteAgainst(window)},
      {window, colours.color(QPalette::Active, QPalette::Button)});
  const QRect& r = shown;
  p.fillRect(QRect(r.left(), r.top(), r.width(), focusFrame), colour);
  p.fillRect(QRect(r.left(), r.bottom() - focusFrame + 1, r.width(), focusFrame), colour);
  p.fillRect(QRect(r.left(), r.top(), focusFrame, r.height()), colour);
  p.fillRect(QRect(r.right() - focusFrame + 1, r.top(), focusFrame, r.height()), colour);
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
