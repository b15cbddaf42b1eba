/*
 * Turns a printed item into its text; only numbers go through the number formatting.
 */
#include "plot/PlotCanvas.h"

#include "model/NumberForms.h"

namespace korbelin {

std::string printItemText(const PrintItem& item) {
  if (const auto* text = std::get_if<std::string_view>(&item)) {
    return std::string(*text);
  }
  return printedNumber(std::get<double>(item));
}

}  // namespace korbelin
