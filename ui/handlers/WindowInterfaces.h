#pragma once

#include "ui/handlers/ScrollBars.h"

namespace korbelin {

// What the window implements so that start-up can move its bars: the move
// raises the bar's change at once, which runs its handler before this returns.
class ScrollBarMover {
 public:
  virtual ~ScrollBarMover() = default;
  virtual void moveScrollBar(Bar bar, int position) = 0;

 protected:
  ScrollBarMover() = default;
  ScrollBarMover(const ScrollBarMover&) = default;
  ScrollBarMover& operator=(const ScrollBarMover&) = default;
};

// What the window implements to show the terrain picture of a roughness
// class in Image1.
class TerrainPictureView {
 public:
  virtual ~TerrainPictureView() = default;
  virtual void showTerrainPicture(int roughnessClass) = 0;

 protected:
  TerrainPictureView() = default;
  TerrainPictureView(const TerrainPictureView&) = default;
  TerrainPictureView& operator=(const TerrainPictureView&) = default;
};

}  // namespace korbelin
