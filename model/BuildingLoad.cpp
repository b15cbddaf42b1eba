#include "model/BuildingLoad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/LawKernels.h"
#include "model/NumberForms.h"

namespace korbelin {

namespace {

// Slices per block of the force sum: enough for the latency of the divisions
// and of the expensive call to overlap from one slice to the next.
constexpr int sliceBlock = 16;

// Adds the slices from start while z <= end, z advancing by repeated addition
// of step, and returns their number. A layer's law comes in two steps: lead
// (the division that feeds the expensive call) and law (the rest). Each block
// of slices first takes the lead step for all its heights, then the law for
// all of them, then adds their terms one by one in height order, so the sum is
// exactly that of the plain loop while no call waits on its own division.
template <class Lead, class Law, class Term>
int sumSlices(double start, double end, double step, Lead lead, Law law, Term term, double& force) {
  std::array<double, sliceBlock> pending{};
  int n = 0;
  double z = start;
  while (z <= end) {
    std::size_t k = 0;
    for (; k < pending.size() && z <= end; ++k, z += step) {
      pending[k] = lead(z);
    }
    for (std::size_t i = 0; i < k; ++i) {
      pending[i] = law(pending[i]);
    }
    for (std::size_t i = 0; i < k; ++i) {
      force += term(pending[i]);
    }
    n += static_cast<int>(k);
  }
  return n;
}

}  // namespace

double windPressure(const WindModel& m, double v) { return m.airDensity * std::pow(v, 2); }

// The slices follow the layers: v1 from 0 below d1, v2 from d1 below d2, v3
// from d2 to the top, each loop advancing z by repeated addition so that the
// count of slices follows the rounding of the running sum. The laws' loop
// invariants (friction velocity, velocity at d1, d1 squared) are computed
// once; every slice still evaluates exactly the operations of its law, so
// the sum is bit for bit that of calling v1, v2 and v3 slice by slice.
ForceSlices sumBuildingForce(WindModel& m) {
  m.buildingForce = 0.0;
  m.integrationStep = forceSliceThickness;

  const double step = m.integrationStep;
  const double top = m.buildingHeight;
  const double rho = m.airDensity;
  const double width = m.buildingWidth;
  const double gv = m.gradientVelocity;
  const double d3 = m.d3;
  const double d2 = m.d2;
  const double d1 = m.d1;
  const double z0 = m.z0;
  const double alpha = m.alpha;

  const double fv = kernels::frictionVelocity(gv, d3, z0);
  const double vd1 = kernels::logLaw(fv, d1, z0);
  const double d1Squared = std::pow(d1, 2);
  m.frictionVelocity = fv;
  m.velocityAtD1 = vd1;

  double force = 0.0;
  const auto term = [=](double v) { return (((rho * v) * width) * step) * v; };
  ForceSlices count;

  const double lowestEnd = top < d1 ? top : d1 - step;
  count.lowest = sumSlices(
      0.0, lowestEnd, step, [](double z) { return z; },
      [=](double z) { return kernels::parabolicLaw(vd1, z, d1, d1Squared); }, term, force);
  if (top >= d1) {
    const double wallEnd = top <= d2 ? top : d2 - step;
    count.wall = sumSlices(
        d1, wallEnd, step, [=](double z) { return kernels::logLawRatio(z, z0); },
        [=](double ratio) { return kernels::logLawOfRatio(fv, ratio); }, term, force);
  }
  if (top > d2) {
    count.boundary = sumSlices(
        d2, top, step, [=](double z) { return kernels::powerLawRatio(z, d3); },
        [=](double ratio) { return kernels::powerLawOfRatio(gv, ratio, alpha); }, term, force);
  }

  m.buildingForce = force;
  return count;
}

void computeBuildingForce(WindModel& m, DisplaySink& displays) {
  sumBuildingForce(m);
  displays.show(DisplayId::Text11, displayNumber(roundHalfEven(m.buildingForce, 0)));
  displays.show(DisplayId::Text12,
                displayNumber(roundHalfEven(m.buildingForce / standardGravity, 0)));
}

}  // namespace korbelin
