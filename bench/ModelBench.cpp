// The force sum of the tallest building beside its floor: the power function
// once per boundary-layer slice, which is nearly all of its work.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/BuildingLoad.h"
#include "model/RoughnessClasses.h"
#include "model/WindModel.h"

namespace {

using korbelin::WindModel;

WindModel tallestBuilding() {
  WindModel m;  // class 3, 20.5 m/s, 40 m wide
  korbelin::applyRoughnessClass(m);
  m.buildingHeight = 1000;
  return m;
}

void BM_ForceSum1000m(benchmark::State& state) {
  WindModel m = tallestBuilding();
  for (auto _ : state) {
    korbelin::sumBuildingForce(m);
    benchmark::DoNotOptimize(m.buildingForce);
  }
}
BENCHMARK(BM_ForceSum1000m);

// 97,001 calls of pow over the boundary-layer slices from d2 to 1000 m.
void BM_ForceSum1000mFloor(benchmark::State& state) {
  const WindModel m = tallestBuilding();
  double alpha = m.alpha;
  for (auto _ : state) {
    benchmark::DoNotOptimize(alpha);
    double sum = 0;
    for (double z = m.d2; z <= m.buildingHeight; z += 0.01) {
      sum += std::pow(z, alpha);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ForceSum1000mFloor);

}  // namespace

BENCHMARK_MAIN();
