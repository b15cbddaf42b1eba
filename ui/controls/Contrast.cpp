#include "ui/controls/Contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korbelin {

namespace {

// Relative luminance of an sRGB colour. Our own few lines: the formula is
// WCAG's, and no Debian library offers it for Qt's colours.
double luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mostDistinct(std::initializer_list<QColor> candidates,
                    std::initializer_list<QColor> backgrounds) {
  QColor best;
  double bestLeast = -1;
  for (const QColor& candidate : candidates) {
    double least = std::numeric_limits<double>::infinity();
    for (const QColor& background : backgrounds) {
      least = std::min(least, contrastRatio(candidate, background));
    }
    if (least > bestLeast) {
      best = candidate;
      bestLeast = least;
    }
  }
  return best;
}

QColor blackOrWhiteAgainst(const QColor& background) {
  return mostDistinct({QColor(Qt::black), QColor(Qt::white)}, {background});
}

}  // namespace korbelin
