#pragma once

#include <string>

namespace korbelin {

// x rounded half to even at the given number of decimals (0 to 15), decided
// on the exact binary value of x.
double roundHalfEven(double x, int decimals);

// Display form of text boxes and captions: digits rounded to 15 significant
// digits, no leading blank, no trailing zeros, no exponent, a point as the
// decimal separator: 0.1, 0.05, 20.5, 1000, 0, -5.
std::string displayNumber(double x);

// Printed form of the plot's text output: a blank or a minus sign, the digits
// of the display form, one blank: " 300 ", " 2.75 ", " 0 ", "-5 ".
std::string printedNumber(double x);

}  // namespace korbelin
