#pragma once

// What a person sees of a control, read from its pixels.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <map>

namespace korbelin::test {

// The colour that most pixels of an image have: a control's paper.
inline QRgb commonestColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  auto most = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    most = it->second > most->second ? it : most;
  }
  return most == counts.end() ? QRgb{} : most->first;
}

// The part of a box inside its frame, as its pixels show it: the frame is
// what lies between the box's edge and its paper, on the row or column
// where it is thinnest (where no text lies in the way).
inline QRect insideFrame(const QImage& box, QRgb paper) {
  const int w = box.width();
  const int h = box.height();
  // How far from an edge the first paper pixel lies, along a line.
  const auto depth = [&](QPoint from, QPoint step, int most) {
    int d = 0;
    while (d < most && box.pixel(from + d * step) != paper) {
      ++d;
    }
    return d;
  };
  int left = w, right = w, top = h, bottom = h;
  for (int y = 0; y < h; ++y) {
    left = std::min(left, depth(QPoint(0, y), QPoint(1, 0), w));
    right = std::min(right, depth(QPoint(w - 1, y), QPoint(-1, 0), w));
  }
  for (int x = 0; x < w; ++x) {
    top = std::min(top, depth(QPoint(x, 0), QPoint(0, 1), h));
    bottom = std::min(bottom, depth(QPoint(x, h - 1), QPoint(0, -1), h));
  }
  return QRect(QPoint(left, top), QPoint(w - 1 - right, h - 1 - bottom));
}

}  // namespace korbelin::test
