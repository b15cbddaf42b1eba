#include "plot/ProfilePlot.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/BuildingLoad.h"
#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "model/VelocityLaws.h"
#include "plot/BuildingMarks.h"
#include "plot/PlotMapping.h"

namespace korbelin {

namespace {

// What each scale setting adds; every threshold is a strict "greater than"
// (referenceLevelsAbove: the 10 m and 20 m lines with labels).
constexpr int arrowsAbove = 4;      // the velocity arrows
constexpr int fineDetailAbove = 5;  // the d1 label, fine ticks, all velocity labels

// Classes 1 to 4 have a parabolic lowest layer; from class 5 on it is turbulent
// and the plot draws no curve for it.
constexpr int firstTurbulentClass = 5;

constexpr std::string_view boundaryLayerText = " Boundary layer, exponential until";
constexpr std::string_view wallLayerText = " Wall layer, logaritmic course until";
constexpr std::string_view viscoseLayerText = " Viscose layer, parabolic course until";
constexpr std::string_view turbulenceText = " Turbulence until";
constexpr std::string_view metreUnit = "m";

// The arrowhead: three relative lines from the shaft's tip, back to it.
constexpr std::array<std::array<float, 2>, 3> arrowHead{
    {{-100.0F, 50.0F}, {0.0F, -100.0F}, {100.0F, 50.0F}}};
constexpr int arrowPenWidth = 2;
constexpr int curvePenWidth = 3;
constexpr int linePenWidth = 1;

// Height scale, m: a tick from the left edge and a label every 50 m up to
// 500 m, the height of the whole plot at scale setting 1; below each, medium
// ticks at +10 to +90 m and, with fine detail, short ticks at +1 to +49 m.
constexpr int heightLabelStep = 50;
constexpr int heightScaleTop = 500;
constexpr int mediumTickStep = 10;
constexpr int mediumTickLast = 90;
constexpr int fineTickLast = 49;
constexpr double mediumTickLength = 150.0;  // twips left of the axis
constexpr double fineTickLength = 100.0;    // twips left of the axis

// Velocity scale, m/s: ticks down to the outer edge every 10 m/s up to 50 m/s,
// with fine detail short ticks every 1 m/s from 1 to 59 m/s.
constexpr int velocityLabelStep = 10;
constexpr int velocityScaleTop = 50;
constexpr int fineVelocityTickLast = 9;
constexpr double fineVelocityTickLength = 100.0;  // twips below the ground line
// The velocity labels hang in the margin below the ground line: their top
// lies two thirds of the margin above the outer bottom edge, and they start
// 10 twips left of their tick.
constexpr double velocityLabelRaiseDivisor = 1.5;
constexpr double velocityLabelShift = 10.0;

// Dot spacing of the curves, m.
constexpr double curveStep = 0.1;
constexpr double lowestCurveStep = 0.01;

constexpr Rgb boundaryCurveColour{220, 0, 0};
constexpr Rgb wallCurveColour{110, 140, 160};
constexpr Rgb lowestCurveColour{170, 210, 60};

// A coordinate in the single precision that the canvas takes.
float coordinate(double value) { return static_cast<float>(value); }

// Shaft from the height axis to velocity v at height h, then the head.
void drawVelocityArrow(const PlotFrame& frame, PlotCanvas& canvas, double h, double v) {
  canvas.setPenWidth(arrowPenWidth);
  canvas.drawLine(coordinate(frame.margin), frame.y(h), frame.x(v), frame.y(h));
  for (const auto& [dx, dy] : arrowHead) {
    canvas.drawLineBy(dx, dy);
  }
  canvas.setPenWidth(linePenWidth);
}

// Line across the plot at height h, leaving the current point at its level.
void drawLevelLine(const PlotFrame& frame, PlotCanvas& canvas, double h) {
  canvas.drawLine(coordinate(frame.margin), frame.y(h), coordinate(frame.width), frame.y(h));
}

// Label of the level just drawn: from the height axis, its top on the line.
void printLevelLabel(const PlotFrame& frame, PlotCanvas& canvas, std::span<const PrintItem> items) {
  canvas.setCurrentX(coordinate(frame.margin));
  canvas.printItems(items, true);
}

void printLevelLabel(const PlotFrame& frame, PlotCanvas& canvas, std::string_view text, double h) {
  const std::array<PrintItem, 3> items{text, h, metreUnit};
  printLevelLabel(frame, canvas, items);
}

void printLevelLabel(const PlotFrame& frame, PlotCanvas& canvas, double h) {
  const std::array<PrintItem, 2> items{h, metreUnit};
  printLevelLabel(frame, canvas, items);
}

void printNumberAt(PlotCanvas& canvas, float x, float y, double number, bool endsLine) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  const std::array<PrintItem, 1> items{number};
  canvas.printItems(items, endsLine);
}

void drawLevels(WindModel& m, const PlotFrame& frame, PlotCanvas& canvas) {
  const bool arrows = m.scaleSetting > arrowsAbove;
  const double d3 = m.d3;

  if (arrows) {
    drawVelocityArrow(frame, canvas, d3, v3(m, d3));
  }
  drawLevelLine(frame, canvas, d3);
  printLevelLabel(frame, canvas, boundaryLayerText, d3);

  if (arrows) {
    drawVelocityArrow(frame, canvas, m.d2, v2(m, m.d2));
  }
  drawLevelLine(frame, canvas, m.d2);
  printLevelLabel(frame, canvas, wallLayerText, m.d2);

  if (arrows) {
    drawVelocityArrow(frame, canvas, m.d1, v1(m, m.d1));
  }
  drawLevelLine(frame, canvas, m.d1);
  if (m.scaleSetting > fineDetailAbove) {
    printLevelLabel(frame, canvas,
                    m.roughnessClass < firstTurbulentClass ? viscoseLayerText : turbulenceText,
                    m.d1);
  }

  if (m.scaleSetting > referenceLevelsAbove) {
    for (const double h : {referenceLowHeight, referenceHighHeight}) {
      if (arrows) {
        drawVelocityArrow(frame, canvas, h, v2(m, h));
      }
      drawLevelLine(frame, canvas, h);
      printLevelLabel(frame, canvas, h);
    }
  }
}

void drawHeightScale(const WindModel& m, const PlotFrame& frame, PlotCanvas& canvas) {
  const bool fine = m.scaleSetting > fineDetailAbove;
  const float axis = coordinate(frame.margin);
  const float mediumTickEnd = coordinate(frame.margin - mediumTickLength);
  const float fineTickEnd = coordinate(frame.margin - fineTickLength);
  for (int i = 0; i <= heightScaleTop; i += heightLabelStep) {
    canvas.drawLine(0.0F, frame.y(i), axis, frame.y(i));
    for (int j = mediumTickStep; j <= mediumTickLast; j += mediumTickStep) {
      canvas.drawLine(axis, frame.y(i + j), mediumTickEnd, frame.y(i + j));
    }
    if (fine) {
      for (int j = 1; j <= fineTickLast; ++j) {
        const int h = i + j;
        canvas.drawLine(axis, frame.y(h), fineTickEnd, frame.y(h));
        if (h % mediumTickStep == 0) {  // a label at every whole 10 m
          printNumberAt(canvas, 0.0F, frame.y(h), h, true);
        }
      }
    }
    printNumberAt(canvas, 0.0F, frame.y(i), i, true);
  }
}

void drawVelocityScale(const WindModel& m, const PlotFrame& frame, PlotCanvas& canvas) {
  const float ground = coordinate(frame.ground);
  const float labelTop = coordinate(frame.height - frame.margin / velocityLabelRaiseDivisor);
  for (int v = 0; v <= velocityScaleTop; v += velocityLabelStep) {
    canvas.drawLine(frame.x(v), ground, frame.x(v), coordinate(frame.height));
  }
  printNumberAt(canvas,
                coordinate(frame.margin + velocityScaleTop * frame.scale - velocityLabelShift),
                labelTop, velocityScaleTop, true);
  if (m.scaleSetting > fineDetailAbove) {
    const float fineTickEnd = coordinate(frame.ground + fineVelocityTickLength);
    for (int v = 0; v <= velocityScaleTop; v += velocityLabelStep) {
      for (int k = 1; k <= fineVelocityTickLast; ++k) {
        canvas.drawLine(frame.x(v + k), ground, frame.x(v + k), fineTickEnd);
      }
      printNumberAt(canvas, coordinate(frame.margin + v * frame.scale - velocityLabelShift),
                    labelTop, v, false);
    }
  }
}

// Dots whose velocities are worked out before any of them is plotted.
constexpr std::size_t dotBlock = 16;

// One dotted curve: the heights from start while z <= end, z advancing by
// repeated addition of step, so the last dot falls where the rounding of the
// running sum puts it. The velocities of a block of dots are evaluated
// first, in height order, and the block is then plotted in the same order:
// the dots and the law's calls are those of the plain loop, while the law's
// latency no longer holds up the canvas work of each dot.
template <class Law>
void plotCurve(double start, double end, double step, Law law, const PlotFrame& frame,
               PlotCanvas& canvas, Rgb colour) {
  std::array<double, dotBlock> heights{};
  std::array<double, dotBlock> velocities{};
  double z = start;
  while (z <= end) {
    std::size_t k = 0;
    for (; k < dotBlock && z <= end; ++k, z += step) {
      heights[k] = z;
    }
    for (std::size_t i = 0; i < k; ++i) {
      velocities[i] = law(heights[i]);
    }
    for (std::size_t i = 0; i < k; ++i) {
      canvas.plotPoint(frame.x(velocities[i]), frame.y(heights[i]), colour);
    }
  }
}

// The dotted curves, one per layer.
void drawCurves(WindModel& m, const PlotFrame& frame, PlotCanvas& canvas) {
  canvas.setPenWidth(curvePenWidth);
  plotCurve(
      m.d2, m.d3, curveStep, [&m](double z) { return v3(m, z); }, frame, canvas,
      boundaryCurveColour);
  plotCurve(
      m.d1, m.d2, curveStep, [&m](double z) { return v2(m, z); }, frame, canvas, wallCurveColour);
  if (m.roughnessClass < firstTurbulentClass) {
    plotCurve(
        0.0, m.d1, lowestCurveStep, [&m](double z) { return v1(m, z); }, frame, canvas,
        lowestCurveColour);
  }
  canvas.setPenWidth(linePenWidth);
}

// Text4 to Text8 from the velocity table (Text2, the row of d3, belongs to the
// velocity handler), then the layer heights as captions.
void showVelocityTable(WindModel& m, DisplaySink& displays) {
  const auto rows = velocityTable(m);
  constexpr std::array<DisplayId, 5> velocityDisplays{
      DisplayId::Text4, DisplayId::Text5, DisplayId::Text6, DisplayId::Text7, DisplayId::Text8};
  for (std::size_t row = 0; row < velocityDisplays.size(); ++row) {
    displays.show(velocityDisplays[row], displayNumber(rows[row + 1].velocity));
  }
  displays.show(DisplayId::Label5, displayNumber(m.d3));
  displays.show(DisplayId::Label6, displayNumber(m.d2));
  displays.show(DisplayId::Label9, displayNumber(m.d1));
}

}  // namespace

void redrawProfile(WindModel& m, PlotCanvas& canvas, DisplaySink& displays) {
  applyRoughnessClass(m);
  canvas.clear();
  const PlotFrame frame(m, canvas);

  const float axis = coordinate(frame.margin);
  const float ground = coordinate(frame.ground);
  canvas.drawLine(axis, 0.0F, axis, ground);
  canvas.drawLine(axis, ground, coordinate(frame.width), ground);
  drawLevels(m, frame, canvas);
  drawHeightScale(m, frame, canvas);
  drawVelocityScale(m, frame, canvas);
  drawCurves(m, frame, canvas);
  drawBuilding(m, canvas, black);
  showVelocityTable(m, displays);
  drawPressureMarks(m, canvas);
  computeBuildingForce(m, displays);
}

}  // namespace korbelin
