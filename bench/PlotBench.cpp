// The full redraw at scale setting 20, class 3, 20.5 m/s and the 7.5 m
// building, on a canvas and displays that do nothing, beside its floor: the
// same velocity-law evaluations alone, which are nearly all of its work.
//
// The floor is the law evaluations of one redraw (RedrawLawEvaluations.h):
// here 2701 v3, 270 v2 and 301 v1 calls for the dots, the arrows, the table
// and the pressure mark, and the force sum's 300 parabolic and 451
// logarithmic slices.
// What the redraw adds is its own logic: the canvas calls of about 720 lines,
// 3272 dots and 70 texts, the number forms of ten displays and the rounding.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "RedrawLawEvaluations.h"
#include "model/BuildingLoad.h"
#include "model/Displays.h"
#include "model/RoughnessClasses.h"
#include "model/WindModel.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotMapping.h"
#include "plot/ProfilePlot.h"

namespace {

using korbelin::DisplayId;
using korbelin::PlotCanvas;
using korbelin::PrintItem;
using korbelin::Rgb;
using korbelin::WindModel;

class NullCanvas : public PlotCanvas {
 public:
  void clear() override {}
  void drawLine(float, float, float, float) override {}
  void drawLineBy(float, float) override {}
  void fillBox(float, float, float, float, Rgb) override {}
  void plotPoint(float, float, Rgb) override {}
  void setPenWidth(int) override {}
  void setCurrentX(float) override {}
  void setCurrentY(float) override {}
  void printItems(std::span<const PrintItem>, bool) override {}
  [[nodiscard]] float outerWidth() const override { return 5415.0F; }   // twips, as laid out
  [[nodiscard]] float outerHeight() const override { return 4335.0F; }  // twips
};

// Counts the dots, to check the floor against the redraw once before timing.
class DotCountingCanvas final : public NullCanvas {
 public:
  void plotPoint(float, float, Rgb) override { ++dots; }
  std::size_t dots = 0;
};

class NullDisplays final : public korbelin::DisplaySink {
 public:
  void show(DisplayId, std::string_view) override {}
};

constexpr int benchScaleSetting = 20;

// The model as the window holds it at start-up, moved to scale setting 20.
WindModel benchModel(const PlotCanvas& canvas) {
  WindModel m;  // class 3, 20.5 m/s, 7.5 m by 40 m building
  m.scaleSetting = benchScaleSetting;
  korbelin::updatePlotScale(m, canvas);
  return m;
}

void BM_RedrawProfile(benchmark::State& state) {
  NullCanvas canvas;
  NullDisplays displays;
  WindModel m = benchModel(canvas);
  for (auto _ : state) {
    korbelin::redrawProfile(m, canvas, displays);
    benchmark::DoNotOptimize(m.buildingForce);
  }
}
BENCHMARK(BM_RedrawProfile);

void BM_RedrawProfileFloor(benchmark::State& state) {
  DotCountingCanvas counter;
  NullDisplays displays;
  WindModel m = benchModel(counter);
  korbelin::redrawProfile(m, counter, displays);
  const std::size_t dots = korbelin::bench::lawEvaluationsOfOneRedraw(m);
  if (dots != counter.dots) {
    state.SkipWithError("the floor's dot count differs from the redraw's");
    return;
  }
  for (auto _ : state) {
    korbelin::bench::lawEvaluationsOfOneRedraw(m);
  }
  state.counters["dots"] = static_cast<double>(dots);
}
BENCHMARK(BM_RedrawProfileFloor);

}  // namespace

BENCHMARK_MAIN();
