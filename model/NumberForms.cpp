#include "model/NumberForms.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace korbelin {

namespace {

// Digits kept in the display form: as many as a double reliably carries.
constexpr int significantDigits = 15;

}  // namespace

double roundHalfEven(double x, int decimals) {
  if (!std::isfinite(x)) {
    return x;
  }
  // to_chars rounds the exact binary value, ties to even, and needs no locale.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  if (error != std::errc{}) {
    return x;
  }
  double rounded = x;
  std::from_chars(buffer, end, rounded);
  return rounded;
}

std::string displayNumber(double x) {
  if (x == 0.0) {
    return "0";  // also for -0
  }
  if (!std::isfinite(x)) {
    return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
  }
  // d.dddddddddddddde+XX: the 15 significant digits and the decimal exponent.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                    std::chars_format::scientific, significantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = text.find('e');
  std::string digits;
  digits += text[0];
  digits += text.substr(2, ePos - 2);
  const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }

  std::string out = x < 0 ? "-" : "";
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    out += digits;
    out.append(integerDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, integerDigits);
    out += '.';
    out += digits.substr(integerDigits);
  }
  return out;
}

std::string printedNumber(double x) {
  std::string out(1, x < 0 ? '-' : ' ');  // -0 prints as " 0 "
  out += displayNumber(std::fabs(x));
  out += ' ';
  return out;
}

}  // namespace korbelin
