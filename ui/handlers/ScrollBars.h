#pragma once

#include <array>
#include <cstddef>

#include "model/RoughnessClasses.h"

namespace korbelin {

// The window's five scroll bars, by their layout names.
enum class Bar { HScroll1, HScroll2, HScroll3, VScroll1, VScroll2 };

// A bar's range, its large change (the small change is 1), the position it
// is laid out at, before start-up moves it, and its positions per unit of the
// quantity it sets: the quantity is the position divided by that.
struct BarRange {
  Bar bar;
  const char* name;
  int minimum;
  int maximum;
  int largeChange;
  int initial;
  double positionsPerUnit;
};

inline constexpr std::array<BarRange, 5> barRanges{{
    {Bar::HScroll1, "HScroll1", firstRoughnessClass, lastRoughnessClass, 1, 1, 1.0},  // roughness
    {Bar::HScroll2, "HScroll2", 0, 1200, 20, 0, 20.0},   // gradient velocity, 1/20 m/s
    {Bar::HScroll3, "HScroll3", 0, 1000, 100, 0, 10.0},  // building width, 1/10 m
    {Bar::VScroll1, "VScroll1", 1, 20, 1, 1, 1.0},       // display scale
    {Bar::VScroll2, "VScroll2", 0, 10000, 10, 0, 10.0},  // building height, 1/10 m
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < barRanges.size(); ++i) {
        if (static_cast<std::size_t>(barRanges[i].bar) != i) {
          return false;
        }
      }
      return true;
    }(),
    "barRanges is in the order of Bar");

constexpr const BarRange& rangeOf(Bar bar) { return barRanges[static_cast<std::size_t>(bar)]; }

}  // namespace korbelin
