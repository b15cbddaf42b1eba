#include "ui/canvas/QtPlotCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "ui/canvas/PenRasteriser.h"
#include "ui/canvas/VectorState.h"
#include "ui/controls/QtVersions.h"
#include "ui/controls/Twips.h"

namespace korbelin {

namespace {

QRgb argb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

}  // namespace

QtPlotCanvas::QtPlotCanvas(QSize size, QWidget* parent)
    : QWidget(parent), buffer(size, devicePixelRatio()) {
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
  changed();
}

QtPlotCanvas::~QtPlotCanvas() = default;

template <class Drawing>
void QtPlotCanvas::throughQt(Drawing&& drawing) {
  drawing();
  clearUpperVectorState();
}

void QtPlotCanvas::setBufferDevicePixelRatio(qreal ratio) { drawAgainAt(ratio); }

// Every mark since the last clear, drawn again at the new ratio; text
// sprites are rendered afresh at it. Past the list's bound the old picture
// is scaled instead.
void QtPlotCanvas::drawAgainAt(qreal ratio) {
  throughQt([&] {
    sprites.clear();
    buffer.setDevicePixelRatio(ratio, !drawn.complete());
    if (drawn.complete()) {
      for (const DisplayList::Mark& mark : drawn.marks()) {
        draw(mark);
      }
    }
  });
  changed();
}

void QtPlotCanvas::followRatio() {
  if (devicePixelRatio() != buffer.ratio()) {
    drawAgainAt(devicePixelRatio());
  }
}

// Qt tells of a new ratio in several ways, each on some versions and
// platforms only: the widget's own events (QtVersions.h), the window's
// change of screen and the screen's change of its resolution. Each is
// followed, now and once more when the event loop comes round, as the
// window's ratio may follow the signal rather than precede it.
bool QtPlotCanvas::event(QEvent* event) {
  if (announcesPixelRatioChange(event->type())) {
    followRatio();
    QTimer::singleShot(0, this, &QtPlotCanvas::followRatio);
  } else if (event->type() == QEvent::Show) {
    watchWindow();
  }
  return QWidget::event(event);
}

void QtPlotCanvas::watchWindow() {
  QWindow* handle = window()->windowHandle();
  if (handle == nullptr || handle == watchedWindow) {
    return;
  }
  disconnect(windowScreen);
  watchedWindow = handle;
  windowScreen = connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
    watchScreen(screen);
    followRatio();
    QTimer::singleShot(0, this, &QtPlotCanvas::followRatio);
  });
  watchScreen(handle->screen());
  followRatio();
}

void QtPlotCanvas::watchScreen(QScreen* screen) {
  for (QMetaObject::Connection& connection : screenDpi) {
    disconnect(connection);
  }
  if (screen == nullptr) {
    return;
  }
  const auto follow = [this] {
    followRatio();
    QTimer::singleShot(0, this, &QtPlotCanvas::followRatio);
  };
  screenDpi[0] = connect(screen, &QScreen::physicalDotsPerInchChanged, this, follow);
  screenDpi[1] = connect(screen, &QScreen::logicalDotsPerInchChanged, this, follow);
  screenDpi[2] = connect(screen, &QScreen::geometryChanged, this, follow);
}

void QtPlotCanvas::changed() {
  if (!updatePending) {
    updatePending = true;
    update();
  }
}

bool QtPlotCanvas::draw(const DisplayList::Mark& mark) {
  using Kind = DisplayList::Mark::Kind;
  switch (mark.kind) {
    case Kind::line:
      return strokeLine(buffer, mark.penWidth, mark.x1, mark.y1, mark.x2, mark.y2);
    case Kind::span:
      return fillPenSpan(buffer, mark.penWidth, mark.x1, mark.y1, mark.x2, mark.y2,
                         argb(mark.colour));
    case Kind::number:
    case Kind::text: {
      TextSprite& sprite = sprites.sprite(drawn.item(mark));
      if (sprite.image.isNull()) {
        sprites.render(sprite, buffer.ratio());
      }
      return darkenWith(buffer, sprite.image, mark.x1, mark.y1);
    }
  }
  return false;
}

void QtPlotCanvas::clear() {
  throughQt([&] { buffer.fill(backgroundColour); });
  cursor.moveTo(0, 0);
  drawn.clear();
  changed();
}

void QtPlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  throughQt([&] {
    if (strokeLine(buffer, cursor.penWidth, x1, y1, x2, y2)) {
      drawn.addLine(x1, y1, x2, y2, cursor.penWidth);
      changed();
    }
  });
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::drawLineBy(float dx, float dy) {
  const float x2 = cursor.x + dx;
  const float y2 = cursor.y + dy;
  drawLine(cursor.x, cursor.y, x2, y2);
}

void QtPlotCanvas::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  if (fillPenSpan(buffer, cursor.penWidth, x1, y1, x2, y2, argb(colour))) {
    drawn.addSpan(x1, y1, x2, y2, cursor.penWidth, colour);
    changed();
  }
  cursor.moveTo(x2, y2);
}

// The thousands of dots of a redraw go straight to the pen; the mark is
// made only for a dot that shows.
void QtPlotCanvas::plotPoint(float x, float y, Rgb colour) {
  if (fillPenSpan(buffer, cursor.penWidth, x, y, x, y, argb(colour))) {
    drawn.addSpan(x, y, x, y, cursor.penWidth, colour);
    changed();
  }
  cursor.moveTo(x, y);
}

void QtPlotCanvas::setPenWidth(int width) { cursor.penWidth = width; }

void QtPlotCanvas::setCurrentX(float x) { cursor.x = x; }

void QtPlotCanvas::setCurrentY(float y) { cursor.y = y; }

void QtPlotCanvas::printItems(std::span<const PrintItem> items, bool endsLine) {
  printLine(items, endsLine, nullptr);
}

void QtPlotCanvas::printPressureMark(std::span<const PrintItem> items, const PressureMark& mark) {
  printLine(items, true, &mark);
}

void QtPlotCanvas::printLine(std::span<const PrintItem> items, bool endsLine,
                             const PressureMark* pressure) {
  const double lineHeight = sprites.lineHeight();
  throughQt([&] {
    cursor.printLine(items, endsLine, static_cast<float>(lineHeight),
                     [&](const PrintItem& item, float x, float y) {
                       TextSprite& sprite = sprites.sprite(item);
                       const float advance = sprite.advance;
                       const double left = twipsToPixels(x);
                       const double top = twipsToPixels(y);
                       const bool inView = left < width() && top < height() &&
                                           left + twipsToPixels(advance) + 2 > 0 &&
                                           top + twipsToPixels(lineHeight) > 0;
                       if (inView) {
                         if (sprite.image.isNull()) {
                           sprites.render(sprite, buffer.ratio());
                         }
                         if (darkenWith(buffer, sprite.image, x, y)) {
                           drawn.addPrinted(item, x, y);
                           changed();
                         }
                       }
                       return advance;
                     });
  });
  drawn.endPrintedLine(pressure);
}

float QtPlotCanvas::outerWidth() const { return static_cast<float>(width() * twipsPerPixel); }

float QtPlotCanvas::outerHeight() const { return static_cast<float>(height() * twipsPerPixel); }

// The screen shows the buffer as it stands; should no sign of a new ratio
// have come before, it is drawn again at the window's ratio first.
void QtPlotCanvas::paintEvent(QPaintEvent* event) {
  followRatio();
  const QImage& picture = buffer.picture();
  updatePending = false;
  QPainter p(this);
  p.setClipRegion(event->region());
  if (picture.devicePixelRatio() != devicePixelRatio()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  p.drawImage(QPointF(0, 0), picture);
}

void QtPlotCanvas::mousePressEvent(QMouseEvent* event) {
  click.press(event->button() == Qt::LeftButton);
  QWidget::mousePressEvent(event);
}

void QtPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (click.release(event->button() == Qt::LeftButton,
                    rect().contains(event->position().toPoint()))) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace korbelin
