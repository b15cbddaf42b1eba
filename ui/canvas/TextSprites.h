#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>

#include "plot/PlotCanvas.h"

namespace korbelin {

class PlotBuffer;

// A text drawn once in the fore colour on white, with its advance in twips.
// The image is rendered the first time the text lands in view.
struct TextSprite {
  QString text;
  float advance = 0.0F;
  QImage image;
};

// The plot's text font and the texts and numbers printed with it, each laid
// out once and rendered once at the buffer's device pixel ratio.
class TextSprites {
 public:
  TextSprites();

  // The height of one line of text, in twips.
  [[nodiscard]] double lineHeight() const { return textLineHeight; }

  // The sprite of an item, laid out on first use; its image may still be null.
  TextSprite& sprite(const PrintItem& item);
  // Renders the sprite's image at a device pixel ratio.
  void render(TextSprite& sprite, double ratio) const;
  // Forgets every sprite, as when the device pixel ratio changes.
  void clear();

 private:
  TextSprite measure(const std::string& text) const;

  QFont textFont;
  double textLineHeight = 0.0;
  std::unordered_map<double, TextSprite> numbers;
  std::unordered_map<std::string, TextSprite> texts;
};

// Puts a text's sprite onto the picture with its top-left corner at (x, y)
// in twips, by keeping the darker of each pixel and the sprite's own, so
// that printing the same text again at the same place, as a building-height
// change does with the pressure marks, leaves it unchanged. False when the
// sprite lies wholly outside.
bool darkenWith(PlotBuffer& buffer, const QImage& sprite, double x, double y);

}  // namespace korbelin
