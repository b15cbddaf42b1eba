#pragma once

namespace korbelin {

// Twips per logical pixel: 1440 twips to the inch at 96 pixels to the inch.
// Control places and plot coordinates are in twips; widgets are in pixels.
inline constexpr int twipsPerPixel = 15;

// A length or coordinate in twips, in logical pixels.
constexpr double twipsToPixels(double twips) { return twips / twipsPerPixel; }

}  // namespace korbelin
