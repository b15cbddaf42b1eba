#pragma once

// The velocity-law evaluations of one full redraw, the arithmetic without
// which no redraw can place its dots or fill its displays:
// - the dots: v3 from d2 to d3 by 0.1 m, v2 from d1 to d2 by 0.1 m, v1 from 0
//   to d1 by 0.01 m, each loop advanced by repeated addition as the plot does;
// - the five arrows: v3(d3), v2(d2), v1(d1), v2(10), v2(20);
// - the velocity table: v2(d2), v2(20), v2(10), v1(d1), v1(1);
// - the one pressure mark of a building below d1: v1(d1);
// - the force sum as the model computes it.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "model/BuildingLoad.h"
#include "model/VelocityLaws.h"
#include "model/WindModel.h"

namespace korbelin::bench {

// Returns the number of the dots' evaluations, for checking against the
// dots that a redraw plots.
inline std::size_t lawEvaluationsOfOneRedraw(WindModel& m) {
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
  sumBuildingForce(m);
  benchmark::DoNotOptimize(m.buildingForce);
  return dots;
}

}  // namespace korbelin::bench
