#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "support/DarkScheme.h"
#include "support/WindowUser.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// Where a box's number stands, measured from its pixels: the gaps, in
// pixels, between its frame and the ink of its text on each side.
struct Gaps {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

std::ostream& operator<<(std::ostream& out, const Gaps& gaps) {
  return out << "left " << gaps.left << ", right " << gaps.right << ", top " << gaps.top
             << ", bottom " << gaps.bottom;
}

QRgb commonest(const QImage& image) {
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
  return most->first;
}

// The frame is what lies between the box's edge and its paper, on the row
// or column where it is thinnest (where no text lies in the way); the ink,
// whatever inside the frame is not paper.
Gaps gapsOf(QWidget& box) {
  const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb paper = commonest(image);
  const int w = image.width();
  const int h = image.height();
  // How far from an edge the first paper pixel lies, along a line.
  const auto depth = [&](QPoint from, QPoint step, int most) {
    int d = 0;
    while (d < most && image.pixel(from + d * step) != paper) {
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
  right = w - 1 - right;
  bottom = h - 1 - bottom;
  // Away from the frame's rounded corners: across in the middle rows, up
  // and down in the middle columns.
  QRect ink;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const bool middle = (y >= top + 3 && y <= bottom - 3) || (x >= left + 3 && x <= right - 3);
      if (middle && image.pixel(x, y) != paper) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  if (ink.isEmpty()) {
    ADD_FAILURE() << box.objectName().toStdString() << " shows no text";
    return {};
  }
  return {ink.left() - left, right - ink.right(), ink.top() - top, bottom - ink.bottom()};
}

// The boxes' numbers stand off the frame, centred from top to bottom and
// aligned as the layout has them: the velocity on the right, the class on
// the left. In a light scheme and a dark one.
TEST(DisplayBox, NumbersStandClearOfTheFrameAlignedAsLaidOut) {
  const QPalette started = QApplication::palette();
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? test::darkScheme() : started);
    Form1 form;
    test::WindowUser user(form);
    ASSERT_TRUE(user.open());
    const std::string scheme = dark ? "in the dark scheme" : "as started";
    const Gaps velocity = gapsOf(*form.findChild<QLineEdit*>(QStringLiteral("Text2")));
    EXPECT_GE(velocity.right, 2) << velocity << " " << scheme;
    EXPECT_LE(velocity.right, 4) << velocity << " " << scheme;
    EXPECT_GT(velocity.left, velocity.right + 4) << velocity << " " << scheme;
    const Gaps roughness = gapsOf(*form.findChild<QLineEdit*>(QStringLiteral("Text1")));
    EXPECT_GE(roughness.left, 2) << roughness << " " << scheme;
    EXPECT_LE(roughness.left, 4) << roughness << " " << scheme;
    EXPECT_GT(roughness.right, roughness.left + 4) << roughness << " " << scheme;
    for (const Gaps& gaps : {velocity, roughness}) {
      EXPECT_GE(gaps.top, 1) << gaps << " " << scheme;
      EXPECT_GE(gaps.bottom, 1) << gaps << " " << scheme;
      EXPECT_LE(std::abs(gaps.top - gaps.bottom), 2) << gaps << " " << scheme;
    }
  }
  QApplication::setPalette(started);
}

}  // namespace
}  // namespace korbelin
