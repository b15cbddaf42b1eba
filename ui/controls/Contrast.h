#pragma once

#include <QColor>
#include <initializer_list>

namespace korbelin {

// The contrast ratio of two colours as WCAG 2.2 defines it, from 1 (the
// same luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Of the candidates, the one whose least contrast against any of the
// backgrounds is the greatest; the first of equals.
QColor mostDistinct(std::initializer_list<QColor> candidates,
                    std::initializer_list<QColor> backgrounds);

// Black or white, whichever stands out more from a colour.
QColor blackOrWhiteAgainst(const QColor& background);

}  // namespace korbelin
