/*
 * Records what a canvas draws until the next clear. Lines, spans and printed items all pass
 * through one bounded list, while pressure marks go to a list of their own. The items of a printed
 * line come first, then endPrintedLine closes it and decides whether its pressure mark is kept.
 */
#include "plot/DisplayList.h"

#include <algorithm>

namespace korbelin {

namespace {

// Clamping first keeps the cast from wrapping: 300 becomes 255, not 44.
std::uint8_t penOf(int width) { return static_cast<std::uint8_t>(std::clamp(width, 0, 255)); }

}  // namespace

void DisplayList::clear() {
  kept.clear();
  texts.clear();
  marksComplete = true;
  printedLines = 0;
  lineTouched = false;
  pressures.clear();
}

void DisplayList::keep(const Mark& mark) {
  if (!marksComplete) {
    return;
  }
  if (kept.size() >= mostMarks) {
    // The mark that finds the list full empties it, and later ones are ignored until clear().
    marksComplete = false;
    kept = {};
    texts = {};
    return;
  }
  kept.push_back(mark);
}

void DisplayList::addLine(float x1, float y1, float x2, float y2, int penWidth) {
  keep(Mark{.kind = Mark::Kind::line,
            .penWidth = penOf(penWidth),
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2});
}

void DisplayList::addSpan(float x1, float y1, float x2, float y2, int penWidth, Rgb colour) {
  keep(Mark{.kind = Mark::Kind::span,
            .penWidth = penOf(penWidth),
            .colour = colour,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2});
}

void DisplayList::addPrinted(const PrintItem& item, float x, float y) {
  // Set before the early return, so that pressure marks are still recorded once the drawing marks
  // are dropped.
  lineTouched = true;
  if (!marksComplete) {
    return;
  }
  Mark mark{.kind = Mark::Kind::number, .x1 = x, .y1 = y, .x2 = x, .y2 = y, .line = printedLines};
  if (const auto* number = std::get_if<double>(&item)) {
    mark.number = *number;
  } else {
    mark.kind = Mark::Kind::text;
    // The index is taken before the append, so the first text gets 0.
    mark.text = static_cast<std::uint32_t>(texts.size());
    texts.emplace_back(std::get<std::string_view>(item));
  }
  keep(mark);
}

void DisplayList::endPrintedLine(const PressureMark* pressure) {
  if (lineTouched && pressure != nullptr && pressures.size() < mostPressureMarks &&
      std::find(pressures.begin(), pressures.end(), *pressure) == pressures.end()) {
    pressures.push_back(*pressure);
  }
  lineTouched = false;
  ++printedLines;
}

PrintItem DisplayList::item(const Mark& mark) const {
  if (mark.kind == Mark::Kind::text) {
    // The view points into texts, so it must not be used after a later addPrinted or clear.
    return std::string_view(texts[mark.text]);
  }
  return mark.number;
}

}  // namespace korbelin
