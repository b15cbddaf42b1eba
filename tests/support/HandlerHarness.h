#pragma once

// The window's real handlers without the window: they draw on a recording
// canvas of the plot's size and write into a display log, so that tests can
// drive the whole program without Qt. Its scroll bars behave as Qt's do: a
// new position is clamped to the bar's range, and the handler runs only when
// the position changes, at once, also when start-up moves the bar.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "support/DisplayLog.h"
#include "support/RecordingCanvas.h"
#include "ui/handlers/FormHandlers.h"
#include "ui/handlers/ScrollBars.h"

namespace korbelin::test {

class HandlerHarness final : private ScrollBarMover, private TerrainPictureView {
 public:
  // As the window is built: bars at their laid-out positions, then start-up.
  HandlerHarness() {
    for (const BarRange& range : barRanges) {
      positions_[index(range.bar)] = range.initial;
    }
    handlers_.Form_Load();
  }

  // QScrollBar::setValue and the change handler it raises.
  void setBar(Bar bar, int position) {
    const BarRange& range = rangeOf(bar);
    position = position < range.minimum   ? range.minimum
               : position > range.maximum ? range.maximum
                                          : position;
    if (position == positions_[index(bar)]) {
      return;
    }
    positions_[index(bar)] = position;
    changes_.emplace_back(bar, position);
    handlers_.changed(bar, position);
  }

  // A click on the plot.
  void click() { handlers_.Picture1_Click(); }

  [[nodiscard]] int position(Bar bar) const { return positions_[index(bar)]; }
  [[nodiscard]] const WindModel& model() const { return handlers_.model(); }
  [[nodiscard]] RecordingCanvas& canvas() { return canvas_; }
  [[nodiscard]] const DisplayLog& displays() const { return displays_; }
  // Every change a bar raised, in order, with its new position.
  [[nodiscard]] const std::vector<std::pair<Bar, int>>& changes() const { return changes_; }
  // The roughness class whose terrain picture was last asked for; 0 before.
  [[nodiscard]] int terrainPicture() const { return terrainPicture_; }

 private:
  static std::size_t index(Bar bar) { return static_cast<std::size_t>(bar); }

  void moveScrollBar(Bar bar, int position) override { setBar(bar, position); }
  void showTerrainPicture(int roughnessClass) override { terrainPicture_ = roughnessClass; }

  RecordingCanvas canvas_;
  DisplayLog displays_;
  int terrainPicture_ = 0;
  std::vector<std::pair<Bar, int>> changes_;
  std::array<int, barRanges.size()> positions_{};
  FormHandlers handlers_{canvas_, displays_, *this, *this};
};

}  // namespace korbelin::test
