#pragma once

#include <string_view>

namespace korbelin {

// The displays that computations write to, by their layout names.
enum class DisplayId {
  Text1,   // roughness class
  Text2,   // gradient velocity, the velocity at d3
  Text3,   // scale setting
  Text4,   // velocity at d2
  Text5,   // velocity at 20 m
  Text6,   // velocity at 10 m
  Text7,   // velocity at d1
  Text8,   // velocity at 1 m
  Text9,   // building height
  Text10,  // building width
  Text11,  // force, N
  Text12,  // force, kgf
  Label5,  // caption: d3
  Label6,  // caption: d2
  Label9,  // caption: d1
  Label24  // Beaufort caption
};

// What the window implements so that the model and the plot can fill its
// displays without knowing the toolkit.
class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  virtual void show(DisplayId display, std::string_view text) = 0;

 protected:
  DisplaySink() = default;
  DisplaySink(const DisplaySink&) = default;
  DisplaySink& operator=(const DisplaySink&) = default;
};

}  // namespace korbelin
