#include "plot/PlotDescription.h"

#include <algorithm>
#include <vector>

#include "model/LawKernels.h"
#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "plot/BuildingMarks.h"
#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

// The pressure marks whose level lies in view, highest first.
std::vector<PressureMark> marksInView(const WindModel& m, const PlotCanvas& canvas,
                                      const DisplayList& drawn) {
  std::vector<PressureMark> marks;
  for (const PressureMark& mark : drawn.pressureMarks()) {
    const double level = plotY(m, canvas, mark.height);
    if (level >= 0.0 && level <= static_cast<double>(canvas.outerHeight())) {
      marks.push_back(mark);
    }
  }
  std::stable_sort(marks.begin(), marks.end(), [](const PressureMark& a, const PressureMark& b) {
    return a.height > b.height;
  });
  return marks;
}

}  // namespace

std::string plotDescription(const WindModel& m, const PlotCanvas& canvas,
                            const DisplayList& drawn) {
  // The layers' velocities as the velocity table shows them. Every change
  // of the laws' inputs redraws the plot, whose table leaves the friction
  // velocity and the velocity at d1 stored in the model: the wall law at d2
  // from the one, the other as it is (the lowest layer's law gives it back
  // at d1), and the gradient velocity at d3.
  const double atD3 = m.gradientVelocity;
  const double atD2 = kernels::logLaw(m.frictionVelocity, m.d2, m.z0);
  const double atD1 = m.velocityAtD1;
  const auto layer = [](const char* name, double height, double velocity) {
    return std::string(name) + ' ' + displayNumber(height) + " m, " +
           displayNumber(roundHalfEven(velocity, 2)) + " m/s";
  };

  std::string text = "Roughness class " + displayNumber(m.roughnessClass);
  if (const RoughnessClass* row = roughnessClassRow(m.roughnessClass)) {
    text += ", ";
    text += row->terrain;
  }
  text += ". Gradient velocity " + displayNumber(roundHalfEven(m.gradientVelocity, 2)) + " m/s. ";
  text += layer("Top of the boundary layer", m.d3, atD3) + "; ";
  text += layer("top of the wall layer", m.d2, atD2) + "; ";
  text += layer("top of the lowest layer", m.d1, atD1) + ". ";
  if (m.plotScale > 0.0F) {
    const double scale = m.plotScale;
    text += "Heights up to " + displayNumber(roundHalfEven(groundY(m, canvas) / scale, 2)) +
            " m and velocities up to " +
            displayNumber(roundHalfEven((canvas.outerWidth() - m.plotMargin) / scale, 2)) +
            " m/s are in view. ";
  }
  text += "Building " + displayNumber(m.buildingHeight) + " m high. ";

  const std::vector<PressureMark> marks = marksInView(m, canvas, drawn);
  if (marks.empty()) {
    text += "No pressure marks.";
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    text += (i == 0 ? "" : "; ") + std::string(pressureMarkText) +
            displayNumber(marks[i].pressure) + " N/m2 at " + displayNumber(marks[i].height) + " m";
  }
  if (!marks.empty()) {
    text += '.';
  }
  return text;
}

}  // namespace korbelin
