/*
 * Evaluates the velocity laws on the shared model; v1 builds on v2, which recomputes the friction
 * velocity at each call, so changed inputs need no separate update.
 */
#include "model/VelocityLaws.h"

#include <cmath>

#include "model/LawKernels.h"
#include "model/NumberForms.h"

namespace korbelin {

double v3(const WindModel& m, double z) {
  return kernels::powerLaw(m.gradientVelocity, z, m.d3, m.alpha);
}

double v2(WindModel& m, double z) {
  m.frictionVelocity = kernels::frictionVelocity(m.gradientVelocity, m.d3, m.z0);
  return kernels::logLaw(m.frictionVelocity, z, m.z0);
}

double v1(WindModel& m, double z) {
  m.velocityAtD1 = v2(m, m.d1);
  return kernels::parabolicLaw(m.velocityAtD1, z, m.d1, std::pow(m.d1, 2));
}

std::array<VelocityRow, 6> velocityTable(WindModel& m) {
  const auto row = [](double height, double velocity) {
    return VelocityRow{height, roundHalfEven(velocity, 2)};
  };
  // Braced initialisers run in written order, so v1 at 1 m comes last and leaves both stored
  // velocities matching the current inputs.
  return {
      row(m.d3, m.gradientVelocity),
      row(m.d2, v2(m, m.d2)),
      row(referenceHighHeight, v2(m, referenceHighHeight)),
      row(referenceLowHeight, v2(m, referenceLowHeight)),
      row(m.d1, v1(m, m.d1)),
      row(1.0, v1(m, 1.0)),
  };
}

}  // namespace korbelin
