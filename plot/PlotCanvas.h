#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace korbelin {

// A colour by its red, green and blue components, 0 to 255 each.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // The colour as one number: red + 256 * green + 65536 * blue.
  [[nodiscard]] constexpr std::int32_t value() const { return red + 256 * green + 65536 * blue; }
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};

// One item of a line of text output: a text, drawn unchanged, or a number,
// drawn in the printed number form.
using PrintItem = std::variant<std::string_view, double>;

// The text an item draws.
std::string printItemText(const PrintItem& item);

// What a pressure mark stands for: the height of the level it belongs to, in
// m, and the wind pressure there, in N/m2 as printed.
struct PressureMark {
  double height = 0.0;
  double pressure = 0.0;
  friend constexpr bool operator==(const PressureMark&, const PressureMark&) = default;
};

// The persistent drawing surface of the plot, addressed in twips (x to the
// right, y downwards, (0, 0) the inner top-left corner). Coordinates may lie
// anywhere; what falls outside the area is clipped. The surface keeps a
// current point (starts at (0, 0)), a pen width in pixels (starts at 1) and a
// black fore colour for lines and text.
class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;

  // Fills the area with the background colour; current point (0, 0). The pen
  // width stays.
  virtual void clear() = 0;
  // Line in the fore colour and the pen width; current point (x2, y2).
  virtual void drawLine(float x1, float y1, float x2, float y2) = 0;
  // Line from the current point by (dx, dy); the current point moves there.
  virtual void drawLineBy(float dx, float dy) = 0;
  // Rectangle between two opposite corners, filled and outlined in the colour
  // with the pen width; current point (x2, y2).
  virtual void fillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Dot centred on (x, y), as wide as the pen width; current point (x, y).
  virtual void plotPoint(float x, float y, Rgb colour) = 0;
  // Pen width in pixels for later lines, boxes and dots.
  virtual void setPenWidth(int width) = 0;
  virtual void setCurrentX(float x) = 0;
  virtual void setCurrentY(float y) = 0;
  // Draws the items as one line of text with its top-left corner at the
  // current point, each item after the previous one. When endsLine, the current
  // point then goes to x 0 and one text line below the line's top; otherwise it
  // stays at the right end of the last item.
  virtual void printItems(std::span<const PrintItem> items, bool endsLine) = 0;
  // A line of text, as printItems with endsLine, that stands for a pressure
  // mark: a canvas that keeps a record of its drawing keeps what the line
  // means with it; any other just prints it.
  virtual void printPressureMark(std::span<const PrintItem> items, const PressureMark& mark) {
    static_cast<void>(mark);
    printItems(items, true);
  }
  // The area's outer size in twips, border included.
  [[nodiscard]] virtual float outerWidth() const = 0;
  [[nodiscard]] virtual float outerHeight() const = 0;

 protected:
  PlotCanvas() = default;
  PlotCanvas(const PlotCanvas&) = default;
  PlotCanvas& operator=(const PlotCanvas&) = default;
};

// The current point and pen width that every canvas keeps, with the moves of
// its operations, so that each binding behaves the same.
struct CanvasCursor {
  float x = 0.0F;
  float y = 0.0F;
  int penWidth = 1;

  void moveTo(float newX, float newY) {
    x = newX;
    y = newY;
  }

  // Lays out one line of text output: drawItem(text, x, y) draws one item at
  // the cursor and returns its width in twips; lineHeight is the height of one
  // line of text in twips. A drawItem that takes the PrintItem itself gets it
  // unformatted, to look up what it drew before.
  template <class DrawItem>
  void printLine(std::span<const PrintItem> items, bool endsLine, float lineHeight,
                 DrawItem&& drawItem) {
    const float top = y;
    for (const PrintItem& item : items) {
      if constexpr (std::is_invocable_v<DrawItem, const PrintItem&, float, float>) {
        x += drawItem(item, x, y);
      } else {
        x += drawItem(printItemText(item), x, y);
      }
    }
    if (endsLine) {
      moveTo(0.0F, top + lineHeight);
    }
  }
};

}  // namespace korbelin
