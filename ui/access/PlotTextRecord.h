#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plot/PlotCanvas.h"

namespace korbelin {

// A drawing surface that hands every operation on to the plot's own and keeps
// the lines of text drawn since the last clear: what the plot shows in words,
// for those who hear the window rather than see it. Plain C++, no toolkit.
class PlotTextRecord final : public PlotCanvas {
 public:
  struct Line {
    std::string text;        // the items as drawn, one after the other
    std::optional<float> y;  // top of the line in twips; unknown after a line that only the
                             // surface's font could place
  };

  explicit PlotTextRecord(PlotCanvas& surface) : target(surface) {}

  // Every line of text drawn since the last clear, oldest first.
  [[nodiscard]] const std::vector<Line>& lines() const { return drawn; }

  void clear() override;
  void drawLine(float x1, float y1, float x2, float y2) override;
  void drawLineBy(float dx, float dy) override;
  void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  void plotPoint(float x, float y, Rgb colour) override;
  void setPenWidth(int width) override;
  void setCurrentX(float x) override;
  void setCurrentY(float y) override;
  void printItems(std::span<const PrintItem> items, bool endsLine) override;
  [[nodiscard]] float outerWidth() const override;
  [[nodiscard]] float outerHeight() const override;

 private:
  PlotCanvas& target;
  std::optional<float> currentY = 0.0F;
  std::vector<Line> drawn;
};

}  // namespace korbelin
