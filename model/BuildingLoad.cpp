#include "model/BuildingLoad.h"

#include <cmath>

#include "model/LawKernels.h"
#include "model/NumberForms.h"

namespace korbelin {

namespace {

// Slice thickness of the force sum, m.
constexpr double sliceThickness = 0.01;

}  // namespace

double windPressure(const WindModel& m, double v) {
  return m.airDensity * std::pow(v, 2);
}

// The slices follow the layers: v1 from 0 below d1, v2 from d1 below d2, v3
// from d2 to the top, each loop advancing z by repeated addition so that the
// count of slices follows the rounding of the running sum. The laws' loop
// invariants (friction velocity, velocity at d1, d1 squared) are computed
// once; every slice still evaluates exactly the operations of its law, so
// the sum is bit for bit that of calling v1, v2 and v3 slice by slice.
ForceSlices sumBuildingForce(WindModel& m) {
  m.buildingForce = 0.0;
  m.integrationStep = sliceThickness;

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
  const auto slice = [&](double v) { force += (((rho * v) * width) * step) * v; };
  ForceSlices count;

  const double lowestEnd = top < d1 ? top : d1 - step;
  for (double z = 0.0; z <= lowestEnd; z += step) {
    slice(kernels::parabolicLaw(vd1, z, d1, d1Squared));
    ++count.lowest;
  }
  if (top >= d1) {
    const double wallEnd = top <= d2 ? top : d2 - step;
    for (double z = d1; z <= wallEnd; z += step) {
      slice(kernels::logLaw(fv, z, z0));
      ++count.wall;
    }
  }
  if (top > d2) {
    for (double z = d2; z <= top; z += step) {
      slice(kernels::powerLaw(gv, z, d3, alpha));
      ++count.boundary;
    }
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
