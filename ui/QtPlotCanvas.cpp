#include "ui/QtPlotCanvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

namespace korbelin {

namespace {

// What clear fills with; the building box is erased in the same white.
constexpr QRgb backgroundColour = 0xFFFFFFFF;
constexpr QRgb foreColour = 0xFF000000;
// The text font: an 8-point sans-serif at 96 dots per inch, whose line is
// about 200 twips, the spacing that the plot's texts are placed for.
constexpr int textPixelSize = 11;

QRgb argb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

double toPixels(double twips) { return twips / QtPlotCanvas::twipsPerPixel; }

}  // namespace

QtPlotCanvas::QtPlotCanvas(QSize size, QWidget* parent) : QWidget(parent) {
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
  textFont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                        QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  textFont.setStyleHint(QFont::SansSerif);
  textFont.setPixelSize(textPixelSize);
  textLineHeight = QFontMetricsF(textFont).height() * twipsPerPixel;
  setBufferDevicePixelRatio(devicePixelRatio());
}

QtPlotCanvas::~QtPlotCanvas() { finishPainting(); }

void QtPlotCanvas::setBufferDevicePixelRatio(qreal ratio) {
  finishPainting();
  QImage next(size() * ratio, QImage::Format_RGB32);
  next.setDevicePixelRatio(ratio);
  if (buffer.isNull()) {
    next.fill(backgroundColour);
  } else {
    QPainter p(&next);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), buffer);
  }
  buffer = std::move(next);
  textSprites.clear();
  changed();
}

const QImage& QtPlotCanvas::picture() {
  finishPainting();
  return buffer;
}

QPainter& QtPlotCanvas::painter() {
  if (!activePainter) {
    activePainter = std::make_unique<QPainter>(&buffer);
    activePainter->setRenderHint(QPainter::Antialiasing);
  }
  return *activePainter;
}

void QtPlotCanvas::finishPainting() { activePainter.reset(); }

void QtPlotCanvas::changed() {
  if (!updatePending) {
    updatePending = true;
    update();
  }
}

// An axis-aligned rectangle in logical pixels, written straight into the
// buffer with its edges on the nearest device pixels.
void QtPlotCanvas::fillDeviceRect(const QRectF& logical, QRgb colour) {
  const double ratio = buffer.devicePixelRatio();
  // The nearest device pixel edge within 0 to limit; NaN lands on 0.
  const auto edge = [ratio](double v, int limit) {
    const double at = v * ratio + 0.5;
    if (!(at > 0)) {
      return 0;
    }
    return at < limit ? static_cast<int>(at) : limit;
  };
  const int x0 = edge(logical.left(), buffer.width());
  const int x1 = edge(logical.right(), buffer.width());
  const int y0 = edge(logical.top(), buffer.height());
  const int y1 = edge(logical.bottom(), buffer.height());
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  finishPainting();
  uchar* bits = buffer.bits();
  const qsizetype stride = buffer.bytesPerLine();
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + x0, row + x1, colour);
  }
  changed();
}

// A line of the pen width in the fore colour, coordinates in twips. Level
// lines, ticks and axes are horizontal or vertical and become exact pixel
// blocks with square ends; the rest is stroked smoothly.
void QtPlotCanvas::strokeLine(double x1, double y1, double x2, double y2) {
  const double w = cursor.penWidth;
  const double px1 = toPixels(x1);
  const double py1 = toPixels(y1);
  const double px2 = toPixels(x2);
  const double py2 = toPixels(y2);
  if (px1 == px2 || py1 == py2) {
    const QRectF span = QRectF(QPointF(std::min(px1, px2), std::min(py1, py2)),
                               QPointF(std::max(px1, px2), std::max(py1, py2)));
    fillDeviceRect(span.adjusted(-w / 2, -w / 2, w / 2, w / 2), foreColour);
    return;
  }
  const QRectF bounds = QRectF(QPointF(px1, py1), QPointF(px2, py2)).normalized();
  if (!bounds.adjusted(-w, -w, w, w).intersects(QRectF(rect()))) {
    return;
  }
  QPainter& p = painter();
  p.setPen(QPen(QColor(foreColour), w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(px1, py1), QPointF(px2, py2));
  changed();
}

void QtPlotCanvas::clear() {
  finishPainting();
  buffer.fill(backgroundColour);
  cursor.moveTo(0, 0);
  changed();
}

void QtPlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  strokeLine(x1, y1, x2, y2);
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::drawLineBy(float dx, float dy) {
  const float x2 = cursor.x + dx;
  const float y2 = cursor.y + dy;
  strokeLine(cursor.x, cursor.y, x2, y2);
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  const double w = cursor.penWidth;
  const QRectF box = QRectF(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2)))
                         .normalized()
                         .adjusted(-w / 2, -w / 2, w / 2, w / 2);
  fillDeviceRect(box, argb(colour));
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::plotPoint(float x, float y, Rgb colour) {
  const double half = cursor.penWidth / 2.0;
  const double px = toPixels(x);
  const double py = toPixels(y);
  fillDeviceRect(QRectF(QPointF(px - half, py - half), QPointF(px + half, py + half)),
                 argb(colour));
  cursor.moveTo(x, y);
}

void QtPlotCanvas::setPenWidth(int width) { cursor.penWidth = width; }

void QtPlotCanvas::setCurrentX(float x) { cursor.x = x; }

void QtPlotCanvas::setCurrentY(float y) { cursor.y = y; }

const QtPlotCanvas::TextSprite& QtPlotCanvas::textSprite(const std::string& text) {
  const QByteArray key = QByteArray::fromStdString(text);
  auto it = textSprites.find(key);
  if (it == textSprites.end()) {
    const QString line = QString::fromStdString(text);
    const QFontMetricsF metrics(textFont);
    const double ratio = buffer.devicePixelRatio();
    const double advance = metrics.horizontalAdvance(line);
    QImage image(QSize(static_cast<int>(std::ceil((advance + 2) * ratio)),
                       static_cast<int>(std::ceil(metrics.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(backgroundColour);
    {
      QPainter p(&image);
      p.setFont(textFont);
      p.setPen(QColor(foreColour));
      p.drawText(QPointF(0, metrics.ascent()), line);
    }
    it = textSprites.insert(key, TextSprite{image, static_cast<float>(advance * twipsPerPixel)});
  }
  return *it;
}

// Text goes onto the picture by keeping the darker of each pixel and the
// text's own, so that printing the same text again at the same place, as a
// building-height change does with the pressure marks, leaves it unchanged.
void QtPlotCanvas::darkenWith(const QImage& sprite, double x, double y) {
  const double ratio = buffer.devicePixelRatio();
  const double left = std::round(toPixels(x) * ratio);
  const double top = std::round(toPixels(y) * ratio);
  const double width = buffer.width();
  const double height = buffer.height();
  if (!(left < width && top < height && left + sprite.width() > 0 && top + sprite.height() > 0)) {
    return;  // wholly outside, or not a number
  }
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(top);
  const int from = std::max(0, -x0);
  const int to = std::min(sprite.width(), buffer.width() - x0);
  const int first = std::max(0, -y0);
  const int last = std::min(sprite.height(), buffer.height() - y0);
  finishPainting();
  for (int row = first; row < last; ++row) {
    const auto* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(row));
    auto* target = reinterpret_cast<QRgb*>(buffer.scanLine(y0 + row)) + x0;
    for (int col = from; col < to; ++col) {
      const QRgb a = source[col];
      const QRgb b = target[col];
      target[col] = qRgb(std::min(qRed(a), qRed(b)), std::min(qGreen(a), qGreen(b)),
                         std::min(qBlue(a), qBlue(b)));
    }
  }
  changed();
}

void QtPlotCanvas::printItems(std::span<const PrintItem> items, bool endsLine) {
  cursor.printLine(items, endsLine, static_cast<float>(textLineHeight),
                   [&](const std::string& item, float x, float y) {
                     const TextSprite& sprite = textSprite(item);
                     darkenWith(sprite.image, x, y);
                     return sprite.advance;
                   });
}

float QtPlotCanvas::outerWidth() const { return static_cast<float>(width() * twipsPerPixel); }

float QtPlotCanvas::outerHeight() const { return static_cast<float>(height() * twipsPerPixel); }

void QtPlotCanvas::paintEvent(QPaintEvent* event) {
  finishPainting();
  updatePending = false;
  QPainter p(this);
  if (buffer.devicePixelRatio() != devicePixelRatio()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  p.drawImage(event->rect(), buffer, QRectF(QPointF(event->rect().topLeft()) * buffer.devicePixelRatio(),
                                            QSizeF(event->rect().size()) * buffer.devicePixelRatio()));
}

void QtPlotCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed = true;
  }
  QWidget::mousePressEvent(event);
}

void QtPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed) {
    pressed = false;
    if (rect().contains(event->position().toPoint())) {
      emit clicked();
    }
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace korbelin
