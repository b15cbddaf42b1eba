// The full redraw at scale setting 20, class 3, 20.5 m/s and the 7.5 m
// building, on a canvas and displays that do nothing, beside its floor: the
// same velocity-law evaluations alone, which are nearly all of its work.
//
// The floor holds, per redraw:
// - the dots: v3 from d2 to d3 by 0.1 m (2701 calls), v2 from d1 to d2 by
//   0.1 m (270), v1 from 0 to d1 by 0.01 m (301), each loop advanced by
//   repeated addition as the plot does;
// - the five arrows: v3(d3), v2(d2), v1(d1), v2(10), v2(20);
// - the velocity table: v2(d2), v2(20), v2(10), v1(d1), v1(1);
// - the one pressure mark of a 7.5 m building: v1(d1);
// - the force sum as the model computes it (sumBuildingForce: 300 parabolic
//   and 451 logarithmic slices with their summation).
// What the redraw adds is its own logic: the canvas calls of about 720 lines,
// 3272 dots and 70 texts, the number forms of ten displays and the rounding.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "model/BuildingLoad.h"
#include "model/Displays.h"
#include "model/RoughnessClasses.h"
#include "model/VelocityLaws.h"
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

// The law evaluations of one redraw; returns the number of dots' evaluations.
std::size_t lawEvaluationsOfOneRedraw(WindModel& m) {
  using korbelin::v1;
  using korbelin::v2;
  using korbelin::v3;
  std::size_t dots = 0;
  const double d3 = m.d3;
  for (double z = m.d2; z <= d3; z += 0.1, ++dots) {
    benchmark::DoNotOptimize(v3(m, z));
  }
  for (double z = m.d1; z <= m.d2; z += 0.1, ++dots) {
    benchmark::DoNotOptimize(v2(m, z));
  }
  for (double z = 0.0; z <= m.d1; z += 0.01, ++dots) {
    benchmark::DoNotOptimize(v1(m, z));
  }
  // Arrows.
  benchmark::DoNotOptimize(v3(m, d3));
  benchmark::DoNotOptimize(v2(m, m.d2));
  benchmark::DoNotOptimize(v1(m, m.d1));
  benchmark::DoNotOptimize(v2(m, 10.0));
  benchmark::DoNotOptimize(v2(m, 20.0));
  // Velocity table.
  benchmark::DoNotOptimize(v2(m, m.d2));
  benchmark::DoNotOptimize(v2(m, 20.0));
  benchmark::DoNotOptimize(v2(m, 10.0));
  benchmark::DoNotOptimize(v1(m, m.d1));
  benchmark::DoNotOptimize(v1(m, 1.0));
  // The pressure mark at d1.
  benchmark::DoNotOptimize(v1(m, m.d1));
  // The force sum.
  korbelin::sumBuildingForce(m);
  benchmark::DoNotOptimize(m.buildingForce);
  return dots;
}

void BM_RedrawProfileFloor(benchmark::State& state) {
  DotCountingCanvas counter;
  NullDisplays displays;
  WindModel m = benchModel(counter);
  korbelin::redrawProfile(m, counter, displays);
  const std::size_t dots = lawEvaluationsOfOneRedraw(m);
  if (dots != counter.dots) {
    state.SkipWithError("the floor's dot count differs from the redraw's");
    return;
  }
  for (auto _ : state) {
    lawEvaluationsOfOneRedraw(m);
  }
  state.counters["dots"] = static_cast<double>(dots);
}
BENCHMARK(BM_RedrawProfileFloor);

}  // namespace

BENCHMARK_MAIN();
