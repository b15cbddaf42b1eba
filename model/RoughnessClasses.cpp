/*
 * Looks up a terrain class and copies its constants into the shared model, from which the velocity
 * laws then read them.
 */
#include "model/RoughnessClasses.h"

#include <array>

namespace korbelin {

namespace {

// Davenport-Wieringa roughness classes: boundary-layer depth, power-law
// exponent and roughness length grow together with the terrain's roughness.
constexpr std::array<RoughnessClass, 8> classTable{{
    {250, 0.104, 0.0002, "open sea"},
    {275, 0.144, 0.005, "mud flats, snow, smooth flat land"},
    {300, 0.181, 0.03, "open flat grassland, a few isolated obstacles"},
    {350, 0.213, 0.1, "low crops, occasional large obstacles"},
    {400, 0.245, 0.25, "high crops, hedgerows, scattered obstacles"},
    {450, 0.273, 0.5, "parkland, orchards, bushes, scattered buildings"},
    {475, 0.313, 1.0, "suburbs, villages, forest"},
    {500, 0.363, 2.0, "city centre with high- and low-rise buildings"},
}};

}  // namespace

const RoughnessClass* roughnessClassRow(int n) {
  if (n < firstRoughnessClass || n > lastRoughnessClass) {
    return nullptr;
  }
  // Classes count from 1 and the table from 0: class 3 gives index 2, the 300 m row.
  return &classTable[static_cast<std::size_t>(n - firstRoughnessClass)];
}

void applyRoughnessClass(WindModel& m) {
  if (const RoughnessClass* row = roughnessClassRow(m.roughnessClass)) {
    m.d3 = row->d3;
    m.alpha = row->alpha;
    m.z0 = row->z0;
  }
  // Also runs for a class outside the table, from the d3 already stored; class 4 gives d3 350, d2
  // 35 and d1 3.5.
  m.d2 = m.d3 / 10.0;
  m.d1 = m.d2 / 10.0;
}

}  // namespace korbelin
