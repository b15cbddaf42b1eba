#pragma once

// What a sound program shows, whatever its inputs: every number display in
// the display form (digits, at most one point, no exponent, never "nan" or
// "inf") and within its range, the velocity table running down with its
// heights, the two forces whole and agreeing; every coordinate drawn finite
// and no printed number negative or not a number.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/BuildingLoad.h"
#include "model/Displays.h"
#include "support/RecordingCanvas.h"

namespace korbelin::test {

// The value of a text in the display form: an optional minus, digits without
// a leading zero, then optionally a point and digits without a trailing zero;
// nothing for any other text.
inline std::optional<double> displayFormValue(std::string_view text) {
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') {
    rest.remove_prefix(1);
  }
  const std::size_t point = rest.find('.');
  const std::string_view whole = rest.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
  const auto allDigits = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!allDigits(whole) || (whole.size() > 1 && whole.front() == '0')) {
    return std::nullopt;
  }
  if (point != std::string_view::npos && (!allDigits(fraction) || fraction.back() == '0')) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text == "-0") {
    return std::nullopt;
  }
  return value;
}

inline bool isWholeNumber(std::string_view text) {
  return displayFormValue(text).has_value() &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every fault of the displays, one line each; textOf(DisplayId) gives the
// text a display shows.
template <class TextOf>
std::vector<std::string> displayFaults(TextOf&& textOf) {
  std::vector<std::string> faults;
  const auto fault = [&faults](const char* name, const std::string& text, const char* what) {
    faults.push_back(std::string(name) + " \"" + text + "\": " + what);
  };
  struct NumberDisplay {
    DisplayId id;
    const char* name;
    double low;
    double high;
    bool whole;
  };
  constexpr double unbounded = 1e300;
  const NumberDisplay numbers[] = {
      {DisplayId::Text1, "Text1", 1, 8, true},
      {DisplayId::Text3, "Text3", 1, 20, true},
      {DisplayId::Text2, "Text2", 0, 60, false},
      {DisplayId::Text4, "Text4", 0, 60, false},
      {DisplayId::Text5, "Text5", 0, 60, false},
      {DisplayId::Text6, "Text6", 0, 60, false},
      {DisplayId::Text7, "Text7", 0, 60, false},
      {DisplayId::Text8, "Text8", 0, 60, false},
      {DisplayId::Text9, "Text9", 0, 1000, false},
      {DisplayId::Text10, "Text10", 0, 100, false},
      {DisplayId::Text11, "Text11", 0, unbounded, true},
      {DisplayId::Text12, "Text12", 0, unbounded, true},
      {DisplayId::Label5, "Label5", 1, 1000, false},
      {DisplayId::Label6, "Label6", 1, 1000, false},
      {DisplayId::Label9, "Label9", 1, 1000, false},
  };
  for (const NumberDisplay& n : numbers) {
    const std::string text = textOf(n.id);
    const std::optional<double> value = displayFormValue(text);
    if (!value) {
      fault(n.name, text, "not a number in the display form");
    } else if (n.whole && !isWholeNumber(text)) {
      fault(n.name, text, "not a whole number");
    } else if (!(*value >= n.low && *value <= n.high)) {
      fault(n.name, text, "out of range");
    }
  }
  const auto value = [&textOf](DisplayId id) {
    return displayFormValue(textOf(id)).value_or(std::nan(""));
  };

  // The table from the top down: d3, d2, 20 m, 10 m, d1, 1 m. Every law grows
  // with height and each takes over where the one below it ends, so the
  // velocities fall (or stay) down the table with the heights.
  const double heights[] = {
      value(DisplayId::Label5), value(DisplayId::Label6), 20, 10, value(DisplayId::Label9), 1};
  const DisplayId velocities[] = {DisplayId::Text2, DisplayId::Text4, DisplayId::Text5,
                                  DisplayId::Text6, DisplayId::Text7, DisplayId::Text8};
  for (std::size_t row = 1; row < std::size(heights); ++row) {
    if (!(heights[row] < heights[row - 1])) {
      faults.push_back("the table's height " + std::to_string(heights[row]) + " m is not below " +
                       std::to_string(heights[row - 1]) + " m");
    }
    if (!(value(velocities[row]) <= value(velocities[row - 1]))) {
      faults.push_back("the velocity " + textOf(velocities[row]) + " m/s at row " +
                       std::to_string(row) + " exceeds the one above it, " +
                       textOf(velocities[row - 1]) + " m/s");
    }
  }

  // Both forces are rounded from one sum: N and kgf * g differ by at most
  // half a kgf and half a newton.
  const double newton = value(DisplayId::Text11);
  const double kgf = value(DisplayId::Text12);
  if (!(std::fabs(kgf * standardGravity - newton) <= (standardGravity + 1) / 2)) {
    faults.push_back("the force " + textOf(DisplayId::Text11) + " N is not " +
                     textOf(DisplayId::Text12) + " kgf");
  }

  // "N name": a Beaufort number 0 to 12 and its name.
  const std::string caption = textOf(DisplayId::Label24);
  const std::size_t blank = caption.find(' ');
  const std::optional<double> force =
      blank == std::string::npos ? std::nullopt : displayFormValue(caption.substr(0, blank));
  if (!force || !isWholeNumber(caption.substr(0, blank)) || *force > 12 ||
      blank + 1 >= caption.size()) {
    fault("Label24", caption, "not a Beaufort force and its name");
  }
  return faults;
}

// Every fault of what the canvas recorded: a coordinate that is not finite,
// or a printed "nan", "inf", exponent or negative number.
inline std::vector<std::string> canvasFaults(const RecordingCanvas& canvas) {
  std::vector<std::string> faults;
  std::size_t at = 0;
  for (const CanvasRecord& r : canvas.records()) {
    for (const float c : {r.x1, r.y1, r.x2, r.y2, r.dx, r.dy}) {
      if (!std::isfinite(c)) {
        faults.push_back("record " + std::to_string(at) + ": coordinate " + std::to_string(c));
        break;
      }
    }
    if (r.op == CanvasOp::printItems) {
      // Texts and numbers are separated by blanks; every word that starts
      // like a number must be one, and not below zero.
      std::size_t start = 0;
      while (start < r.text.size()) {
        const std::size_t end = std::min(r.text.find(' ', start), r.text.size());
        const std::string word = r.text.substr(start, end - start);
        const bool numeric = !word.empty() && (word.front() == '-' || word.front() == '.' ||
                                               (word.front() >= '0' && word.front() <= '9'));
        const bool isNumber = numeric && displayFormValue(word).value_or(-1.0) >= 0.0;
        if ((numeric && !isNumber) || word.find("nan") != std::string::npos ||
            word.find("inf") != std::string::npos) {
          faults.push_back("record " + std::to_string(at) + ": printed \"" + r.text + "\"");
          break;
        }
        start = end + 1;
      }
    }
    ++at;
  }
  return faults;
}

}  // namespace korbelin::test
