#include "ui/QtPlotCanvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  deviceRatio = ratio;
  deviceWidth = buffer.width();
  deviceHeight = buffer.height();
  textSprites.clear();
  numberSprites.clear();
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
void QtPlotCanvas::fillDeviceRect(double left, double top, double right, double bottom,
                                  QRgb colour) {
  // The nearest device pixel edge within 0 to limit; NaN lands on 0.
  const auto edge = [ratio = deviceRatio](double v, int limit) {
    const double at = v * ratio + 0.5;
    if (!(at > 0)) {
      return 0;
    }
    return at < limit ? static_cast<int>(at) : limit;
  };
  const int x0 = edge(left, deviceWidth);
  const int x1 = edge(right, deviceWidth);
  const int y0 = edge(top, deviceHeight);
  const int y1 = edge(bottom, deviceHeight);
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  if (activePainter) {
    finishPainting();
  }
  uchar* bits = buffer.bits();
  const qsizetype stride = buffer.bytesPerLine();
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + x0, row + x1, colour);
  }
  changed();
}

// The block that a pen of the current width covers between two points in
// twips, ends included: a dot, a horizontal or vertical line, or a box with
// its outline.
void QtPlotCanvas::fillPenSpan(double x1, double y1, double x2, double y2, QRgb colour) {
  const double half = cursor.penWidth / 2.0;
  const double px1 = toPixels(x1);
  const double py1 = toPixels(y1);
  const double px2 = toPixels(x2);
  const double py2 = toPixels(y2);
  fillDeviceRect(std::min(px1, px2) - half, std::min(py1, py2) - half, std::max(px1, px2) + half,
                 std::max(py1, py2) + half, colour);
}

// A line of the pen width in the fore colour, coordinates in twips. Level
// lines, ticks and axes are horizontal or vertical and become exact pixel
// blocks with square ends; the rest is stroked smoothly.
void QtPlotCanvas::strokeLine(double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) {
    fillPenSpan(x1, y1, x2, y2, foreColour);
    return;
  }
  const double w = cursor.penWidth;
  const double px1 = toPixels(x1);
  const double py1 = toPixels(y1);
  const double px2 = toPixels(x2);
  const double py2 = toPixels(y2);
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
  fillPenSpan(x1, y1, x2, y2, argb(colour));
  cursor.moveTo(x2, y2);
}

void QtPlotCanvas::plotPoint(float x, float y, Rgb colour) {
  fillPenSpan(x, y, x, y, argb(colour));
  cursor.moveTo(x, y);
}

void QtPlotCanvas::setPenWidth(int width) { cursor.penWidth = width; }

void QtPlotCanvas::setCurrentX(float x) { cursor.x = x; }

void QtPlotCanvas::setCurrentY(float y) { cursor.y = y; }

QtPlotCanvas::TextSprite QtPlotCanvas::measureText(const std::string& text) const {
  TextSprite sprite;
  sprite.text = QString::fromStdString(text);
  sprite.advance =
      static_cast<float>(QFontMetricsF(textFont).horizontalAdvance(sprite.text) * twipsPerPixel);
  return sprite;
}

void QtPlotCanvas::renderText(TextSprite& sprite) const {
  const QFontMetricsF metrics(textFont);
  const double ratio = deviceRatio;
  const double advance = sprite.advance / twipsPerPixel;
  QImage image(QSize(static_cast<int>(std::ceil((advance + 2) * ratio)),
                     static_cast<int>(std::ceil(metrics.height() * ratio))),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(backgroundColour);
  {
    QPainter p(&image);
    p.setFont(textFont);
    p.setPen(QColor(foreColour));
    p.drawText(QPointF(0, metrics.ascent()), sprite.text);
  }
  sprite.image = std::move(image);
}

// The plot prints the same few texts and numbers at every redraw: each is
// laid out and rendered once. The pressures follow the velocity, so the
// cache starts afresh once it holds more than a plot's worth of numbers.
QtPlotCanvas::TextSprite& QtPlotCanvas::textSprite(const PrintItem& item) {
  constexpr std::size_t mostSprites = 256;
  if (const auto* number = std::get_if<double>(&item)) {
    auto it = numberSprites.find(*number);
    if (it == numberSprites.end()) {
      if (numberSprites.size() >= mostSprites) {
        numberSprites.clear();
      }
      it = numberSprites.emplace(*number, measureText(printItemText(item))).first;
    }
    return it->second;
  }
  std::string text(std::get<std::string_view>(item));
  auto it = textSprites.find(text);
  if (it == textSprites.end()) {
    if (textSprites.size() >= mostSprites) {
      textSprites.clear();
    }
    it = textSprites.emplace(text, measureText(text)).first;
  }
  return it->second;
}

// Text goes onto the picture by keeping the darker of each pixel and the
// text's own, so that printing the same text again at the same place, as a
// building-height change does with the pressure marks, leaves it unchanged.
void QtPlotCanvas::darkenWith(const QImage& sprite, double x, double y) {
  const double left = std::round(toPixels(x) * deviceRatio);
  const double top = std::round(toPixels(y) * deviceRatio);
  const double width = deviceWidth;
  const double height = deviceHeight;
  if (!(left < width && top < height && left + sprite.width() > 0 && top + sprite.height() > 0)) {
    return;  // wholly outside, or not a number
  }
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(top);
  const int from = std::max(0, -x0);
  const int to = std::min(sprite.width(), deviceWidth - x0);
  const int first = std::max(0, -y0);
  const int last = std::min(sprite.height(), deviceHeight - y0);
  if (activePainter) {
    finishPainting();
  }
  // Both images are opaque RGB32, so the darker pixel is the byte-wise
  // minimum of the two.
  const auto bytesFrom = static_cast<std::size_t>(from) * sizeof(QRgb);
  const auto bytesTo = static_cast<std::size_t>(to) * sizeof(QRgb);
  uchar* bits = buffer.bits();
  const qsizetype stride = buffer.bytesPerLine();
  for (int row = first; row < last; ++row) {
    const uchar* source = sprite.constScanLine(row);
    uchar* target = bits + (y0 + row) * stride + static_cast<qsizetype>(x0) * 4;
    std::size_t i = bytesFrom;
#if defined(__SSE2__)
    for (; i + 16 <= bytesTo; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_min_epu8(a, b));
    }
#endif
    for (; i < bytesTo; ++i) {
      target[i] = std::min(target[i], source[i]);
    }
  }
  changed();
}

void QtPlotCanvas::printItems(std::span<const PrintItem> items, bool endsLine) {
  cursor.printLine(items, endsLine, static_cast<float>(textLineHeight),
                   [&](const PrintItem& item, float x, float y) {
                     TextSprite& sprite = textSprite(item);
                     const double left = toPixels(x);
                     const double top = toPixels(y);
                     const bool inView = left < width() && top < height() &&
                                         left + toPixels(sprite.advance) + 2 > 0 &&
                                         top + toPixels(textLineHeight) > 0;
                     if (inView) {
                       if (sprite.image.isNull()) {
                         renderText(sprite);
                       }
                       darkenWith(sprite.image, x, y);
                     }
                     return sprite.advance;
                   });
}

float QtPlotCanvas::outerWidth() const { return static_cast<float>(width() * twipsPerPixel); }

float QtPlotCanvas::outerHeight() const { return static_cast<float>(height() * twipsPerPixel); }

void QtPlotCanvas::paintEvent(QPaintEvent* event) {
  finishPainting();
  updatePending = false;
  QPainter p(this);
  p.setClipRegion(event->region());
  if (buffer.devicePixelRatio() != devicePixelRatio()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  p.drawImage(QPointF(0, 0), buffer);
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
