#include "ui/canvas/TextSprites.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ui/canvas/PlotBuffer.h"
#include "ui/controls/Twips.h"
#include "ui/controls/WindowFont.h"

namespace korbelin {

// The window's standard face, whose line is about 200 twips: the spacing
// that the plot's texts are placed for.
TextSprites::TextSprites() : textFont(windowFont(Face::standard)) {
  textLineHeight = QFontMetricsF(textFont).height() * twipsPerPixel;
}

TextSprite TextSprites::measure(const std::string& text) const {
  TextSprite sprite;
  sprite.text = QString::fromStdString(text);
  sprite.advance =
      static_cast<float>(QFontMetricsF(textFont).horizontalAdvance(sprite.text) * twipsPerPixel);
  return sprite;
}

void TextSprites::render(TextSprite& sprite, double ratio) const {
  const QFontMetricsF metrics(textFont);
  const double advance = twipsToPixels(sprite.advance);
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

// The plot prints the same few texts and numbers at every redraw. The
// pressures follow the velocity, so the cache starts afresh once it holds
// more than a plot's worth of numbers.
TextSprite& TextSprites::sprite(const PrintItem& item) {
  constexpr std::size_t mostSprites = 256;
  if (const auto* number = std::get_if<double>(&item)) {
    auto it = numbers.find(*number);
    if (it == numbers.end()) {
      if (numbers.size() >= mostSprites) {
        numbers.clear();
      }
      it = numbers.emplace(*number, measure(printItemText(item))).first;
    }
    return it->second;
  }
  std::string text(std::get<std::string_view>(item));
  auto it = texts.find(text);
  if (it == texts.end()) {
    if (texts.size() >= mostSprites) {
      texts.clear();
    }
    it = texts.emplace(text, measure(text)).first;
  }
  return it->second;
}

void TextSprites::clear() {
  texts.clear();
  numbers.clear();
}

bool darkenWith(PlotBuffer& buffer, const QImage& sprite, double x, double y) {
  const double left = std::round(twipsToPixels(x) * buffer.ratio());
  const double top = std::round(twipsToPixels(y) * buffer.ratio());
  const int deviceWidth = buffer.deviceWidth();
  const int deviceHeight = buffer.deviceHeight();
  const double width = deviceWidth;
  const double height = deviceHeight;
  if (!(left < width && top < height && left + sprite.width() > 0 && top + sprite.height() > 0)) {
    return false;  // wholly outside, or not a number
  }
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(top);
  const int from = std::max(0, -x0);
  const int to = std::min(sprite.width(), deviceWidth - x0);
  const int first = std::max(0, -y0);
  const int last = std::min(sprite.height(), deviceHeight - y0);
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
  return true;
}

}  // namespace korbelin
