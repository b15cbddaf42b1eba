#include "ui/canvas/TextSprites.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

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

}  // namespace korbelin
