#pragma once

// The arithmetic of the three velocity laws, one double operation per step,
// shared by the laws themselves and by the force sum's hoisted loops so that
// both give the same value to the last bit.

#include <cmath>

namespace korbelin::kernels {

// von Karman's constant; it cancels in the wall-layer velocity.
inline constexpr double karman = 0.4;
// Added to the squared logarithm under the root of the friction velocity.
inline constexpr double frictionTerm = 25.0;

// Friction velocity, m/s, for gradient velocity gv (m/s), boundary-layer top
// d3 (m) and roughness length z0 (m, > 0).
inline double frictionVelocity(double gv, double d3, double z0) {
  const double x = std::log(d3 / z0);
  const double s = std::sqrt(std::pow(x, 2) + frictionTerm);
  return (gv * karman) / s;
}

// The wall layer's law in its two steps: the height over the roughness
// length, then the velocity, m/s, of that ratio for friction velocity fv.
inline double logLawRatio(double z, double z0) { return z / z0; }
inline double logLawOfRatio(double fv, double ratio) {
  const double t = std::log(ratio);
  return (fv / karman) * t;
}

// Logarithmic wall-layer velocity, m/s, at height z (m, > 0) for friction
// velocity fv (m/s).
inline double logLaw(double fv, double z, double z0) {
  return logLawOfRatio(fv, logLawRatio(z, z0));
}

// Parabolic lowest-layer velocity, m/s, at height z (m, >= 0); vd1 is the
// velocity at d1 and d1Squared is pow(d1, 2).
inline double parabolicLaw(double vd1, double z, double d1, double d1Squared) {
  const double a = (2 * z) / d1;
  const double b = std::pow(z, 2) / d1Squared;
  return vd1 * (a - b);
}

// The boundary layer's law in its two steps: the height over d3, then the
// velocity, m/s, of that ratio for gradient velocity gv.
inline double powerLawRatio(double z, double d3) { return z / d3; }
inline double powerLawOfRatio(double gv, double ratio, double alpha) {
  const double p = std::pow(ratio, alpha);
  return gv * p;
}

// Power-law boundary-layer velocity, m/s, at height z (m, >= 0).
inline double powerLaw(double gv, double z, double d3, double alpha) {
  return powerLawOfRatio(gv, powerLawRatio(z, d3), alpha);
}

}  // namespace korbelin::kernels
