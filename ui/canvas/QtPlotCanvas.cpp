#include "ui/canvas/QtPlotCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/canvas/PenRasteriser.h"
#include "ui/canvas/SpriteCompositing.h"
#include "ui/canvas/VectorState.h"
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

void QtPlotCanvas::setBufferDevicePixelRatio(qreal ratio) { drawAgainAt(ratio); }

// Every mark since the last clear, drawn again at the new ratio; text
// sprites are rendered afresh at it.
void QtPlotCanvas::drawAgainAt(qreal ratio) {
  sprites.clear();
  buffer.setDevicePixelRatio(ratio, !marksComplete);
  if (marksComplete) {
    for (const Mark& mark : marks) {
      draw(mark);
    }
  }
  changed();
  clearUpperVectorState();
}

void QtPlotCanvas::changed() {
  if (!updatePending) {
    updatePending = true;
    update();
  }
}

bool QtPlotCanvas::draw(const Mark& mark) {
  switch (mark.kind) {
    case Mark::Kind::line:
      return strokeLine(buffer, mark.penWidth, mark.x1, mark.y1, mark.x2, mark.y2);
    case Mark::Kind::span:
      return fillPenSpan(buffer, mark.penWidth, mark.x1, mark.y1, mark.x2, mark.y2, mark.colour);
    case Mark::Kind::number:
    case Mark::Kind::text: {
      const PrintItem item = mark.kind == Mark::Kind::number
                                 ? PrintItem(mark.number)
                                 : PrintItem(std::string_view(markTexts[mark.text]));
      TextSprite& sprite = sprites.sprite(item);
      if (sprite.image.isNull()) {
        sprites.render(sprite, buffer.ratio());
      }
      return darkenWith(buffer, sprite.image, mark.x1, mark.y1);
    }
  }
  return false;
}

void QtPlotCanvas::keep(const Mark& mark) {
  if (!marksComplete) {
    return;
  }
  if (marks.size() >= mostMarks) {
    marksComplete = false;
    marks.clear();
    markTexts.clear();
    return;
  }
  marks.push_back(mark);
}

void QtPlotCanvas::keepPrinted(const PrintItem& item, float x, float y) {
  if (!marksComplete) {
    return;
  }
  Mark mark{Mark::Kind::number, 0, foreColour, x, y, x, y, 0, 0};
  if (const auto* number = std::get_if<double>(&item)) {
    mark.number = *number;
  } else {
    mark.kind = Mark::Kind::text;
    mark.text = static_cast<std::uint32_t>(markTexts.size());
    markTexts.emplace_back(std::get<std::string_view>(item));
  }
  keep(mark);
}

void QtPlotCanvas::clear() {
  buffer.fill(backgroundColour);
  clearUpperVectorState();
  cursor.moveTo(0, 0);
  marks.clear();
  markTexts.clear();
  marksComplete = true;
  changed();
}

namespace {

std::uint8_t penOf(int width) { return static_cast<std::uint8_t>(std::clamp(width, 0, 255)); }

}  // namespace

void QtPlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  const Mark mark{Mark::Kind::line, penOf(cursor.penWidth), foreColour, x1, y1, x2, y2, 0, 0};
  if (draw(mark)) {
    keep(mark);
    changed();
  }
  clearUpperVectorState();
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::drawLineBy(float dx, float dy) {
  const float x2 = cursor.x + dx;
  const float y2 = cursor.y + dy;
  drawLine(cursor.x, cursor.y, x2, y2);
}

void QtPlotCanvas::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  const Mark mark{Mark::Kind::span, penOf(cursor.penWidth), argb(colour), x1, y1, x2, y2, 0, 0};
  if (draw(mark)) {
    keep(mark);
    changed();
  }
  cursor.moveTo(x2, y2);
}

// The thousands of dots of a redraw go straight to the pen; the mark is
// made only for a dot that shows.
void QtPlotCanvas::plotPoint(float x, float y, Rgb colour) {
  const QRgb pixel = argb(colour);
  if (fillPenSpan(buffer, cursor.penWidth, x, y, x, y, pixel)) {
    keep(Mark{Mark::Kind::span, penOf(cursor.penWidth), pixel, x, y, x, y, 0, 0});
    changed();
  }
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
                         keepPrinted(item, x, y);
                         changed();
                       }
                     }
                     return advance;
                   });
  clearUpperVectorState();
}

float QtPlotCanvas::outerWidth() const { return static_cast<float>(width() * twipsPerPixel); }

float QtPlotCanvas::outerHeight() const { return static_cast<float>(height() * twipsPerPixel); }

// The screen shows the buffer as it stands, drawn again first when the
// window has come to a screen of another pixel ratio.
void QtPlotCanvas::paintEvent(QPaintEvent* event) {
  if (devicePixelRatio() != buffer.ratio()) {
    drawAgainAt(devicePixelRatio());
  }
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
