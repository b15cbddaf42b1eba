#pragma once

// A DisplaySink that remembers every write, in order, and the last text of
// each display.

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Displays.h"

namespace korbelin::test {

struct DisplayWrite {
  DisplayId display;
  std::string text;

  friend bool operator==(const DisplayWrite&, const DisplayWrite&) = default;
};

inline void PrintTo(const DisplayWrite& w, std::ostream* out) {
  *out << "display " << static_cast<int>(w.display) << " \"" << w.text << "\"";
}

class DisplayLog final : public DisplaySink {
 public:
  void show(DisplayId display, std::string_view text) override {
    writes_.push_back({display, std::string(text)});
    last_[display] = std::string(text);
  }

  [[nodiscard]] const std::vector<DisplayWrite>& writes() const { return writes_; }
  // The last text written to the display; empty if it was never written.
  [[nodiscard]] std::string text(DisplayId display) const {
    const auto it = last_.find(display);
    return it == last_.end() ? std::string() : it->second;
  }
  [[nodiscard]] bool wasWritten(DisplayId display) const { return last_.contains(display); }
  void forgetWrites() {
    writes_.clear();
    last_.clear();
  }

 private:
  std::vector<DisplayWrite> writes_;
  std::map<DisplayId, std::string> last_;
};

}  // namespace korbelin::test
