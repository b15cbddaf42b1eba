#pragma once

namespace korbelin {

// A click on the plot: a press of the main button on the area, then its
// release still on the area. A release elsewhere is no click.
class PlotClick {
 public:
  void press(bool mainButton) {
    if (mainButton) {
      pressed = true;
    }
  }
  // True when the release completes a click.
  bool release(bool mainButton, bool onArea) {
    if (!mainButton || !pressed) {
      return false;
    }
    pressed = false;
    return onArea;
  }

 private:
  bool pressed = false;
};

}  // namespace korbelin
