#pragma once

#include <QFont>

namespace korbelin {

// The faces of the window's captions, displays and plot texts.
enum class Face {
  standard,  // every caption and display without a font of its own, and the plot's texts
  bold12,    // the bold 12-point captions
  bold135,   // the bold 13.5-point captions
};

// The font of a face: the sans-serif that the program carries, sized in
// pixels for a layout fixed in pixels. Every property is set, so the font
// stays as it is whatever the desktop's font, the application's font or the
// installed fonts are.
QFont windowFont(Face face);

}  // namespace korbelin
