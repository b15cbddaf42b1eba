/*
 * Implements the plot's drawing operations on a back buffer and copies that buffer to the screen
 * when Qt asks for it. Each operation draws in twips, moves the shared cursor and, if it may have
 * touched the picture, schedules a repaint through changed(). Mouse presses and releases pass
 * through PlotClick, which decides when clicked() is emitted.
 */
#include "ui/QtPlotCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/PenRasteriser.h"
#include "ui/SpriteCompositing.h"
#include "ui/Twips.h"

namespace korbelin {

namespace {

QRgb argb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

}  // namespace

QtPlotCanvas::QtPlotCanvas(QSize size, QWidget* parent)
    : QWidget(parent), buffer(size, devicePixelRatio()) {
  setFixedSize(size);
  // Qt no longer erases the background, so paintEvent alone supplies the pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
  changed();
}

QtPlotCanvas::~QtPlotCanvas() = default;

void QtPlotCanvas::setBufferDevicePixelRatio(qreal ratio) {
  buffer.setDevicePixelRatio(ratio);
  // Text sprites are rendered for one ratio; once cleared, printItems renders them again at the
  // new one.
  sprites.clear();
  changed();
}

// Further changes cost nothing until paintEvent resets the flag. Without that reset no later
// drawing would reach the screen.
void QtPlotCanvas::changed() {
  if (!updatePending) {
    updatePending = true;
    update();
  }
}

void QtPlotCanvas::clear() {
  buffer.fill(backgroundColour);
  cursor.moveTo(0, 0);
  changed();
}

void QtPlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  changedIf(strokeLine(buffer, cursor.penWidth, x1, y1, x2, y2));
  // The cursor moves even when the line lies outside the picture, so that a following drawLineBy
  // starts at the right point.
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::drawLineBy(float dx, float dy) {
  const float x2 = cursor.x + dx;
  const float y2 = cursor.y + dy;
  changedIf(strokeLine(buffer, cursor.penWidth, cursor.x, cursor.y, x2, y2));
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  // The pen widens the box too: with width 1 at ratio 1, corners at 10 and 20 pixels fill pixels
  // 10 to 20 inclusive.
  changedIf(fillPenSpan(buffer, cursor.penWidth, x1, y1, x2, y2, argb(colour)));
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::plotPoint(float x, float y, Rgb colour) {
  changedIf(fillPenSpan(buffer, cursor.penWidth, x, y, x, y, argb(colour)));
  cursor.moveTo(x, y);
}

void QtPlotCanvas::setPenWidth(int width) { cursor.penWidth = width; }

void QtPlotCanvas::setCurrentX(float x) { cursor.x = x; }

void QtPlotCanvas::setCurrentY(float y) { cursor.y = y; }

void QtPlotCanvas::printItems(std::span<const PrintItem> items, bool endsLine) {
  const double lineHeight = sprites.lineHeight();
  cursor.printLine(items, endsLine, static_cast<float>(lineHeight),
                   [&](const PrintItem& item, float x, float y) {
                     TextSprite& sprite = sprites.sprite(item);
                     const double left = twipsToPixels(x);
                     const double top = twipsToPixels(y);
                     // Text wholly outside is neither rendered nor drawn, with 2 pixels of slack
                     // on its right side: at -30 with an advance of 25 it is skipped, at -26 it is
                     // drawn. Its advance is returned either way, so the items after it keep their
                     // places.
                     const bool inView = left < width() && top < height() &&
                                         left + twipsToPixels(sprite.advance) + 2 > 0 &&
                                         top + twipsToPixels(lineHeight) > 0;
                     if (inView) {
                       if (sprite.image.isNull()) {
                         sprites.render(sprite, buffer.ratio());
                       }
                       changedIf(darkenWith(buffer, sprite.image, x, y));
                     }
                     return sprite.advance;
                   });
}

// Back from pixels to twips: a width of 361 gives 5415.
float QtPlotCanvas::outerWidth() const { return static_cast<float>(width() * twipsPerPixel); }

float QtPlotCanvas::outerHeight() const { return static_cast<float>(height() * twipsPerPixel); }

// The screen shows the buffer as it stands.
void QtPlotCanvas::paintEvent(QPaintEvent* event) {
  const QImage& picture = buffer.picture();
  updatePending = false;
  QPainter p(this);
  p.setClipRegion(event->region());
  // The ratios can differ once the window is on another screen; the picture is then scaled, and
  // smoothing keeps it legible.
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
  // The release counts only for the left button and with the pointer still inside the widget.
  if (click.release(event->button() == Qt::LeftButton,
                    rect().contains(event->position().toPoint()))) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace korbelin
