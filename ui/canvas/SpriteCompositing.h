#pragma once

class QImage;

namespace korbelin {

class PlotBuffer;

// Puts a text's sprite onto the picture with its top-left corner at (x, y)
// in twips, by keeping the darker of each pixel and the sprite's own, so
// that printing the same text again at the same place, as a building-height
// change does with the pressure marks, leaves it unchanged. False when the
// sprite lies wholly outside.
bool darkenWith(PlotBuffer& buffer, const QImage& sprite, double x, double y);

}  // namespace korbelin
