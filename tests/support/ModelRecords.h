#pragma once

// Model records for tests.

#include <cstdint>

#include "model/RoughnessClasses.h"
#include "model/WindModel.h"

namespace korbelin::test {

// A start-up record switched to roughness class n and gradient velocity gv.
inline WindModel modelFor(int n, double gv = 20.5) {
  WindModel m;
  m.roughnessClass = static_cast<std::int16_t>(n);
  m.gradientVelocity = gv;
  applyRoughnessClass(m);
  return m;
}

}  // namespace korbelin::test
