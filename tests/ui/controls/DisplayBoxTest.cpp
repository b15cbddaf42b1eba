#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/DarkScheme.h"
#include "support/Pixels.h"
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

// The ink: whatever inside the box's frame is not paper.
Gaps gapsOf(QWidget& box) {
  const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb paper = test::commonestColour(image);
  const QRect inside = test::insideFrame(image, paper);
  const int left = inside.left();
  const int right = inside.right();
  const int top = inside.top();
  const int bottom = inside.bottom();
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
