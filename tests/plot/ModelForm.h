#pragma once

// The window's handlers at model level: the same model updates, displays and
// drawing as Form1's, onto a recording canvas of the plot's size and into
// recording displays, so that tests can drive the whole program without Qt.
// Its scroll bars behave as Qt's do: a new position is clamped to the bar's
// range, and the handler runs only when the position changes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Beaufort.h"
#include "model/BuildingLoad.h"
#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "model/WindModel.h"
#include "plot/BuildingMarks.h"
#include "plot/PlotMapping.h"
#include "plot/ProfilePlot.h"
#include "plot/RecordingCanvas.h"
#include "plot/RecordingDisplays.h"

namespace korbelin::test {

enum class Bar { HScroll1, HScroll2, HScroll3, VScroll1, VScroll2 };

// A scroll bar as the window lays it out: its range, the position it has
// before start-up and the one start-up gives it.
struct BarLayout {
  Bar bar;
  const char* name;
  int minimum;
  int maximum;
  int initial;
  int start;
};

inline constexpr std::array<BarLayout, 5> barLayouts{{
    {Bar::HScroll1, "HScroll1", 1, 8, 1, 3},         // roughness class
    {Bar::HScroll2, "HScroll2", 0, 1200, 0, 410},    // gradient velocity, 1/20 m/s
    {Bar::HScroll3, "HScroll3", 0, 1000, 0, 400},    // building width, 1/10 m
    {Bar::VScroll1, "VScroll1", 1, 20, 1, 10},       // display scale
    {Bar::VScroll2, "VScroll2", 0, 10000, 0, 75},    // building height, 1/10 m
}};

static_assert([] {
  for (std::size_t i = 0; i < barLayouts.size(); ++i) {
    if (static_cast<std::size_t>(barLayouts[i].bar) != i) {
      return false;
    }
  }
  return true;
}(), "barLayouts is in the order of Bar");

inline const BarLayout& layoutOf(Bar bar) { return barLayouts[static_cast<std::size_t>(bar)]; }

class ModelForm {
 public:
  // As the window is built: bars at their laid-out positions, then start-up.
  ModelForm() {
    for (const BarLayout& layout : barLayouts) {
      positions_[index(layout.bar)] = layout.initial;
    }
    load();
  }

  // QScrollBar::setValue and the change handler it raises.
  void setBar(Bar bar, int position) {
    const BarLayout& layout = layoutOf(bar);
    position = position < layout.minimum ? layout.minimum
               : position > layout.maximum ? layout.maximum
                                           : position;
    if (position == positions_[index(bar)]) {
      return;
    }
    positions_[index(bar)] = position;
    switch (bar) {
      case Bar::HScroll1:
        roughnessChanged(position);
        break;
      case Bar::HScroll2:
        velocityChanged(position);
        break;
      case Bar::HScroll3:
        widthChanged(position);
        break;
      case Bar::VScroll1:
        scaleChanged(position);
        break;
      case Bar::VScroll2:
        heightChanged(position);
        break;
    }
  }

  // A click on the plot.
  void click() { redrawProfile(model_, canvas_, displays_); }

  [[nodiscard]] int position(Bar bar) const { return positions_[index(bar)]; }
  [[nodiscard]] const WindModel& model() const { return model_; }
  [[nodiscard]] RecordingCanvas& canvas() { return canvas_; }
  [[nodiscard]] const RecordingDisplays& displays() const { return displays_; }

 private:
  static std::size_t index(Bar bar) { return static_cast<std::size_t>(bar); }

  void showNumber(DisplayId display, double value) { displays_.show(display, displayNumber(value)); }

  void load() {
    model_.plotMargin = 400;
    model_.scaleSetting = 10;
    showNumber(DisplayId::Text3, model_.scaleSetting);
    model_.roughnessClass = 3;
    showNumber(DisplayId::Text1, model_.roughnessClass);
    model_.d3 = 300;
    model_.d2 = model_.d3 / 10.0;
    model_.d1 = model_.d2 / 10.0;
    model_.z0 = 0.03;
    model_.alpha = 0.181;
    model_.gradientVelocity = 20.5;
    showNumber(DisplayId::Text2, roundHalfEven(model_.gradientVelocity, 2));
    model_.buildingHeight = 7.5;
    showNumber(DisplayId::Text9, model_.buildingHeight);
    model_.buildingWidth = 40;
    showNumber(DisplayId::Text10, model_.buildingWidth);
    model_.airDensity = 1.29;
    for (const Bar bar : {Bar::VScroll1, Bar::HScroll1, Bar::HScroll2, Bar::VScroll2, Bar::HScroll3}) {
      setBar(bar, layoutOf(bar).start);
    }
  }

  void scaleChanged(int position) {
    model_.scaleSetting = static_cast<std::int16_t>(position);
    updatePlotScale(model_, canvas_);
    showNumber(DisplayId::Text3, model_.scaleSetting);
    redrawProfile(model_, canvas_, displays_);
  }
  void roughnessChanged(int position) {
    model_.roughnessClass = static_cast<std::int16_t>(position);
    showNumber(DisplayId::Text1, model_.roughnessClass);
    applyRoughnessClass(model_);
    redrawProfile(model_, canvas_, displays_);
  }
  void velocityChanged(int position) {
    model_.gradientVelocity = position / 20.0;
    if (const auto caption = beaufortLabelFor(model_.gradientVelocity)) {
      displays_.show(DisplayId::Label24, *caption);
    }
    showNumber(DisplayId::Text2, roundHalfEven(model_.gradientVelocity, 2));
    redrawProfile(model_, canvas_, displays_);
  }
  void widthChanged(int position) {
    model_.buildingWidth = position / 10.0;
    showNumber(DisplayId::Text10, model_.buildingWidth);
    computeBuildingForce(model_, displays_);
  }
  void heightChanged(int position) {
    drawBuilding(model_, canvas_, white);
    model_.buildingHeight = position / 10.0;
    showNumber(DisplayId::Text9, model_.buildingHeight);
    computeBuildingForce(model_, displays_);
    drawBuilding(model_, canvas_, black);
    drawPressureMarks(model_, canvas_);
  }

  WindModel model_;
  RecordingCanvas canvas_;
  RecordingDisplays displays_;
  std::array<int, barLayouts.size()> positions_{};
};

}  // namespace korbelin::test
