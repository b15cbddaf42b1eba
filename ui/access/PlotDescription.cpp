/*
 * Turns the wind model and the texts recorded on the plot into one paragraph. plotDescription runs
 * the velocity laws on a copy of the model, words the class, layers, view and building, then
 * appends the pressure marks. marksOnThePlot finds these by turning a recorded y in twips back
 * into a height in metres, with the ground line and scale the model has at the time of the call.
 */
#include "ui/access/PlotDescription.h"

#include <algorithm>
#include <vector>

#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "model/VelocityLaws.h"
#include "plot/BuildingMarks.h"
#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

struct PressureMark {
  double height;     // m, of the level the mark sits on
  std::string text;  // as drawn, with single blanks
};

// The text with each run of blanks made one, and none at either end.
std::string singleBlanks(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) {
      continue;
    }
    out += c;
  }
  // The loop lets no two blanks stand together, so at most one is left here and a single pop_back
  // is enough.
  if (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out;
}

// The pressure marks whose level lies on the plot, highest first, each once.
std::vector<PressureMark> marksOnThePlot(const WindModel& m, const PlotCanvas& canvas,
                                         std::span<const PlotTextRecord::Line> lines) {
  std::vector<PressureMark> marks;
  const double ground = groundY(m, canvas);
  const double scale = m.plotScale;
  for (const PlotTextRecord::Line& line : lines) {
    // A line of unknown y can't be given a height, and scale is a divisor below, so at zero or
    // less the list stays empty.
    if (!line.y || !line.text.starts_with(pressureMarkText) || scale <= 0.0) {
      continue;
    }
    const double level = static_cast<double>(*line.y) + pressureMarkRaise;
    if (level < 0.0 || level > static_cast<double>(canvas.outerHeight())) {
      continue;
    }
    // y grows downwards, so height is ground minus level: ground 3000, level 1800 and scale 10
    // give 120 m. Rounding first lets the test below compare doubles with ==.
    PressureMark mark{roundHalfEven((ground - level) / scale, 2), singleBlanks(line.text)};
    const bool seen = std::any_of(marks.begin(), marks.end(), [&](const PressureMark& other) {
      return other.height == mark.height && other.text == mark.text;
    });
    if (!seen) {
      marks.push_back(std::move(mark));
    }
  }
  // Stable, so marks of one height but different texts stay in the order they were drawn.
  std::stable_sort(marks.begin(), marks.end(), [](const PressureMark& a, const PressureMark& b) {
    return a.height > b.height;
  });
  return marks;
}

}  // namespace

std::string plotDescription(const WindModel& m, const PlotCanvas& canvas,
                            std::span<const PlotTextRecord::Line> lines) {
  WindModel copy = m;  // the laws store what they pass through; the window's record stays as it is
  const auto rows = velocityTable(copy);
  const auto layer = [](const char* name, double height, double velocity) {
    return std::string(name) + ' ' + displayNumber(height) + " m, " + displayNumber(velocity) +
           " m/s";
  };

  std::string text = "Roughness class " + displayNumber(m.roughnessClass);
  if (const RoughnessClass* row = roughnessClassRow(m.roughnessClass)) {
    text += ", ";
    text += row->terrain;
  }
  text += ". Gradient velocity " + displayNumber(roundHalfEven(m.gradientVelocity, 2)) + " m/s. ";
  // Rows 0, 1 and 4 are paired with d3, d2 and d1; a change to the table's row order must be
  // followed here.
  text += layer("Top of the boundary layer", m.d3, rows[0].velocity) + "; ";
  text += layer("top of the wall layer", m.d2, rows[1].velocity) + "; ";
  text += layer("top of the lowest layer", m.d1, rows[4].velocity) + ". ";
  if (m.plotScale > 0.0F) {
    const double scale = m.plotScale;
    text += "Heights up to " + displayNumber(roundHalfEven(groundY(m, canvas) / scale, 2)) +
            " m and velocities up to " +
            displayNumber(roundHalfEven((canvas.outerWidth() - m.plotMargin) / scale, 2)) +
            " m/s are in view. ";
  }
  text += "Building " + displayNumber(m.buildingHeight) + " m high. ";

  const std::vector<PressureMark> marks = marksOnThePlot(m, canvas, lines);
  if (marks.empty()) {
    text += "No pressure marks.";
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    text += (i == 0 ? "" : "; ") + marks[i].text + " at " + displayNumber(marks[i].height) + " m";
  }
  if (!marks.empty()) {
    text += '.';
  }
  return text;
}

}  // namespace korbelin
