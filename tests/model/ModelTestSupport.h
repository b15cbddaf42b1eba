#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Displays.h"
#include "model/RoughnessClasses.h"
#include "model/WindModel.h"

namespace korbelin::test {

// Remembers what every display was last given, and the order of the writes.
class RecordingDisplays final : public DisplaySink {
 public:
  void show(DisplayId display, std::string_view text) override {
    shown[display] = std::string(text);
    writes.emplace_back(display, std::string(text));
  }
  [[nodiscard]] std::string text(DisplayId display) const {
    const auto it = shown.find(display);
    return it == shown.end() ? std::string("<unset>") : it->second;
  }

  std::map<DisplayId, std::string> shown;
  std::vector<std::pair<DisplayId, std::string>> writes;
};

// A start-up record switched to roughness class n and gradient velocity gv.
inline WindModel modelFor(int n, double gv = 20.5) {
  WindModel m;
  m.roughnessClass = static_cast<std::int16_t>(n);
  m.gradientVelocity = gv;
  applyRoughnessClass(m);
  return m;
}

}  // namespace korbelin::test
