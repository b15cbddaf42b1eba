#include "plot/BuildingMarks.h"

#include <array>
#include <string_view>

#include "model/BuildingLoad.h"
#include "model/NumberForms.h"
#include "model/VelocityLaws.h"
#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

// The pressure texts start at the same x for every mark, to the left of the
// box: outerWidth / 1.6 leaves room for "Pressure  542  N/m2" before it.
constexpr double markXDivisor = 1.6;
// The 20 m and 10 m marks belong to the 20 m and 10 m lines, which the plot
// draws only above referenceLevelsAbove.

void printPressureMark(const WindModel& m, PlotCanvas& canvas, double z, double v) {
  canvas.setCurrentX(static_cast<float>(static_cast<double>(canvas.outerWidth()) / markXDivisor));
  canvas.setCurrentY(static_cast<float>(plotY(m, canvas, z) - pressureMarkRaise));
  const PressureMark mark{z, roundHalfEven(windPressure(m, v), 0)};
  const std::array<PrintItem, 3> items{pressureMarkText, mark.pressure, std::string_view(" N/m2")};
  canvas.printPressureMark(items, mark);
}

}  // namespace

void drawBuilding(const WindModel& m, PlotCanvas& canvas, Rgb colour) {
  const double right = canvas.outerWidth();
  canvas.fillBox(static_cast<float>(right - m.plotMargin), static_cast<float>(groundY(m, canvas)),
                 static_cast<float>(right), static_cast<float>(plotY(m, canvas, m.buildingHeight)),
                 colour);
}

void drawPressureMarks(WindModel& m, PlotCanvas& canvas) {
  const double top = m.buildingHeight;
  const double d3 = m.d3;
  const bool referenceLines = m.scaleSetting > referenceLevelsAbove;
  if (top > d3) {
    printPressureMark(m, canvas, d3, v3(m, d3));
  }
  if (top > m.d2) {
    printPressureMark(m, canvas, m.d2, v2(m, m.d2));
  }
  if (top > referenceHighHeight && referenceLines) {
    printPressureMark(m, canvas, referenceHighHeight, v2(m, referenceHighHeight));
  }
  if (top > referenceLowHeight && referenceLines) {
    printPressureMark(m, canvas, referenceLowHeight, v2(m, referenceLowHeight));
  }
  if (top > m.d1) {
    printPressureMark(m, canvas, m.d1, v1(m, m.d1));
  }
}

}  // namespace korbelin
