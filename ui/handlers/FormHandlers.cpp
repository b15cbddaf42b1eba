/*
 * Turns bar positions into quantities in the shared state, then runs the model and plot functions
 * that read that state. Scale, roughness class and gradient velocity lead to a redraw of the
 * profile, building width to a new force alone, and building height to a new force and a replaced
 * building. Form_Load fills the state first and then moves the bars, so start-up runs through the
 * same handlers as later moves.
 */
#include "ui/handlers/FormHandlers.h"

#include <cmath>

#include "model/Beaufort.h"
#include "model/BuildingLoad.h"
#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "plot/BuildingMarks.h"
#include "plot/PlotMapping.h"
#include "plot/ProfilePlot.h"

namespace korbelin {

namespace {

// Whole-number positions of the start values: rounded to the nearest, halves
// to even.
int positionFor(double product) { return static_cast<int>(std::nearbyint(product)); }

// The quantity a bar's position sets, and the position of a quantity.
double quantityAt(Bar bar, int position) { return position / rangeOf(bar).positionsPerUnit; }
// Inverse of quantityAt up to rounding: a gradient velocity of 20.5 at 20 positions per unit gives
// 410, and 410 / 20 gives 20.5 back.
int positionOf(Bar bar, double quantity) {
  return positionFor(rangeOf(bar).positionsPerUnit * quantity);
}

}  // namespace

void FormHandlers::showNumber(DisplayId display, double value) {
  displays.show(display, displayNumber(value));
}

void FormHandlers::Form_Load() {
  state.plotMargin = 400;
  state.scaleSetting = 10;
  showNumber(DisplayId::Text3, state.scaleSetting);
  state.roughnessClass = 3;
  showNumber(DisplayId::Text1, state.roughnessClass);
  state.d3 = 300;
  // The layer heights follow from d3: 300 gives d2 = 30 and d1 = 3.
  state.d2 = state.d3 / 10.0;
  state.d1 = state.d2 / 10.0;
  state.z0 = 0.03;
  state.alpha = 0.181;
  state.gradientVelocity = 20.5;
  showNumber(DisplayId::Text2, roundHalfEven(state.gradientVelocity, 2));
  state.buildingHeight = 7.5;
  showNumber(DisplayId::Text9, state.buildingHeight);
  state.buildingWidth = 40;
  showNumber(DisplayId::Text10, state.buildingWidth);
  state.airDensity = 1.29;

  // Last, because each move runs a handler at once, and the first already redraws from the whole
  // state. Every start position differs from the laid-out one (10 against 1 for VScroll1), so each
  // move counts as a change.
  bars.moveScrollBar(Bar::VScroll1, state.scaleSetting);
  bars.moveScrollBar(Bar::HScroll1, state.roughnessClass);
  bars.moveScrollBar(Bar::HScroll2, positionOf(Bar::HScroll2, state.gradientVelocity));
  bars.moveScrollBar(Bar::VScroll2, positionOf(Bar::VScroll2, state.buildingHeight));
  bars.moveScrollBar(Bar::HScroll3, positionOf(Bar::HScroll3, state.buildingWidth));
}

void FormHandlers::VScroll1_Change(int position) {
  state.scaleSetting = static_cast<std::int16_t>(position);
  updatePlotScale(state, plot);
  showNumber(DisplayId::Text3, state.scaleSetting);
  redrawProfile(state, plot, displays);
}

void FormHandlers::HScroll1_Change(int position) {
  state.roughnessClass = static_cast<std::int16_t>(position);
  showNumber(DisplayId::Text1, state.roughnessClass);
  pictures.showTerrainPicture(state.roughnessClass);
  applyRoughnessClass(state);
  redrawProfile(state, plot, displays);
}

void FormHandlers::HScroll2_Change(int position) {
  state.gradientVelocity = quantityAt(Bar::HScroll2, position);
  // Without a caption for this velocity, Label24 keeps its former text.
  if (const auto caption = beaufortLabelFor(state.gradientVelocity)) {
    displays.show(DisplayId::Label24, *caption);
  }
  // Rounded for the display only; the state keeps the quotient.
  showNumber(DisplayId::Text2, roundHalfEven(state.gradientVelocity, 2));
  redrawProfile(state, plot, displays);
}

void FormHandlers::HScroll3_Change(int position) {
  state.buildingWidth = quantityAt(Bar::HScroll3, position);
  showNumber(DisplayId::Text10, state.buildingWidth);
  computeBuildingForce(state, displays);
}

void FormHandlers::VScroll2_Change(int position) {
  // Must come before the new height is stored: the old building is painted over in white at the
  // height it was drawn with. Going from position 75 to 80 erases at 7.5 m and draws at 8 m.
  drawBuilding(state, plot, white);
  state.buildingHeight = quantityAt(Bar::VScroll2, position);
  showNumber(DisplayId::Text9, state.buildingHeight);
  computeBuildingForce(state, displays);
  drawBuilding(state, plot, black);
  drawPressureMarks(state, plot);
}

void FormHandlers::Picture1_Click() { redrawProfile(state, plot, displays); }

void FormHandlers::changed(Bar bar, int position) {
  switch (bar) {
    case Bar::HScroll1:
      HScroll1_Change(position);
      break;
    case Bar::HScroll2:
      HScroll2_Change(position);
      break;
    case Bar::HScroll3:
      HScroll3_Change(position);
      break;
    case Bar::VScroll1:
      VScroll1_Change(position);
      break;
    case Bar::VScroll2:
      VScroll2_Change(position);
      break;
  }
}

}  // namespace korbelin
