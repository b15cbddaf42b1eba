#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "ui/canvas/QtPlotCanvas.h"

namespace korbelin {
namespace {

constexpr QRgb whitePixel = 0xFFFFFFFF;
constexpr QRgb blackPixel = 0xFF000000;

// The plot area's size in logical pixels, at a chosen device pixel ratio.
struct CanvasAt {
  explicit CanvasAt(qreal ratio) : canvas(QSize(361, 289)) {
    canvas.setBufferDevicePixelRatio(ratio);
  }
  QRgb at(int x, int y) { return canvas.picture().pixel(x, y); }
  int count(QRgb colour) {
    const QImage& image = canvas.picture();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        n += image.pixel(x, y) == colour ? 1 : 0;
      }
    }
    return n;
  }
  QtPlotCanvas canvas;
};

TEST(QtPlotCanvas, KeepsWhatIsDrawnUntilCleared) {
  CanvasAt c(1);
  EXPECT_EQ(c.canvas.outerWidth(), 5415.0F);
  EXPECT_EQ(c.canvas.outerHeight(), 4335.0F);
  EXPECT_EQ(c.count(whitePixel), 361 * 289);
  c.canvas.drawLine(400, 3935, 5415, 3935);  // the ground line
  EXPECT_EQ(c.at(200, 262), blackPixel);
  EXPECT_EQ(c.at(200, 261), whitePixel);
  EXPECT_EQ(c.at(200, 263), whitePixel);
  EXPECT_EQ(c.canvas.grab().toImage().pixel(200, 262), blackPixel);
  c.canvas.clear();
  EXPECT_EQ(c.count(whitePixel), 361 * 289);
}

TEST(QtPlotCanvas, DrawsAtTheDevicePixelRatio) {
  CanvasAt c(2);
  EXPECT_EQ(c.canvas.picture().size(), QSize(722, 578));
  c.canvas.drawLine(400, 3935, 5415, 3935);
  EXPECT_EQ(c.at(400, 524), blackPixel);
  EXPECT_EQ(c.at(400, 525), blackPixel);
  EXPECT_EQ(c.at(400, 523), whitePixel);
  EXPECT_EQ(c.at(400, 526), whitePixel);

  c.canvas.clear();
  c.canvas.setPenWidth(3);
  c.canvas.plotPoint(1500, 1500, Rgb{220, 0, 0});  // 100, 100 in pixels
  EXPECT_EQ(c.count(qRgb(220, 0, 0)), 6 * 6);
  EXPECT_EQ(c.at(200, 200), qRgb(220, 0, 0));
}

TEST(QtPlotCanvas, FillsBoxesOutlinedWithThePenWidth) {
  CanvasAt c(1);
  c.canvas.fillBox(5015, 3935, 5415, 3935, black);  // a building of no height
  EXPECT_EQ(c.count(blackPixel), (361 - 334) * 1);
  c.canvas.fillBox(5015, 3935, 5415, 3344.75F, white);
  EXPECT_EQ(c.count(blackPixel), 0);
  c.canvas.fillBox(1500, 1500, 3000, 3000, Rgb{0, 0, 255});
  EXPECT_EQ(c.count(qRgb(0, 0, 255)), 101 * 101);
}

TEST(QtPlotCanvas, ClipsWhatLiesOutsideTheArea) {
  CanvasAt c(2);
  constexpr float far = 1e9F;
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  c.canvas.setPenWidth(3);
  c.canvas.drawLine(-far, -far, -far / 2, -far);
  c.canvas.drawLine(400, -90000, 900, -80000);
  c.canvas.plotPoint(far, 100, black);
  c.canvas.plotPoint(nan, nan, black);
  c.canvas.drawLine(nan, 0, 100, nan);
  c.canvas.fillBox(-far, -far, -far / 2, -far / 2, black);
  c.canvas.setCurrentX(-far);
  c.canvas.setCurrentY(-far);
  const std::array<PrintItem, 2> items{std::string_view("Pressure "), 105.0};
  c.canvas.printItems(items, true);
  EXPECT_EQ(c.count(whitePixel), 722 * 578);

  c.canvas.drawLine(5000, 100, 9000, 100);  // runs out past the right edge
  EXPECT_EQ(c.at(721, 13), blackPixel);
}

TEST(QtPlotCanvas, PrintsTextLinesAboutTwoHundredTwipsApart) {
  CanvasAt c(1);
  const std::array<PrintItem, 2> items{10.0, std::string_view("m")};
  c.canvas.setCurrentX(400);
  c.canvas.setCurrentY(1000);
  c.canvas.printItems(items, true);
  c.canvas.printItems(items, true);
  const QImage& image = c.canvas.picture();
  int top = image.height();
  int bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // Two lines of text from y 1000 twips, each line roughly 200 twips high.
  EXPECT_GE(top, 1000 / 15);
  EXPECT_LT(top, 1000 / 15 + 6);
  EXPECT_GT(bottom, (1000 + 200) / 15);
  EXPECT_LT(bottom, (1000 + 2 * 220) / 15);
  // The first line starts at x 400 twips; the second, after the line ended,
  // at x 0.
  bool secondLineAtLeftEdge = false;
  for (int y = (1000 + 200) / 15; y < image.height(); ++y) {
    for (int x = 0; x < 400 / 15; ++x) {
      secondLineAtLeftEdge = secondLineAtLeftEdge || qGray(image.pixel(x, y)) < 128;
    }
  }
  EXPECT_TRUE(secondLineAtLeftEdge);
  for (int y = 0; y < (1000 + 180) / 15; ++y) {
    for (int x = 0; x < 400 / 15; ++x) {
      ASSERT_EQ(image.pixel(x, y), whitePixel) << x << ", " << y;
    }
  }
}

// The device pixels that black covers along a column (or a row), run by run.
std::vector<int> blackRuns(const QImage& image, int column, int row = -1) {
  std::vector<int> runs;
  int run = 0;
  const int length = row < 0 ? image.height() : image.width();
  for (int i = 0; i < length; ++i) {
    if ((row < 0 ? image.pixel(column, i) : image.pixel(i, row)) == blackPixel) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

// Level lines, ticks and axes at fractional ratios: every line of one pen
// width as many device pixels wide as every other, wherever it falls.
TEST(QtPlotCanvas, LinesOfOnePenAreEquallyWideAtEveryRatio) {
  const struct {
    qreal ratio;
    int pen;
    int devicePixels;
  } cases[] = {
      {1, 1, 1},   {1.25, 1, 1}, {1.5, 1, 2}, {2, 1, 2},    {1.25, 2, 3},
      {1.5, 2, 3}, {1.25, 3, 4}, {1.5, 3, 5}, {1.75, 1, 2}, {3, 3, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", pen " << c.pen);
    CanvasAt canvas(c.ratio);
    canvas.canvas.setPenWidth(c.pen);
    // Forty horizontal lines 97 twips apart and forty vertical ones 73
    // twips apart, falling on every fraction of a pixel.
    for (int k = 0; k < 40; ++k) {
      const auto step = static_cast<float>(k);
      canvas.canvas.drawLine(0, 100 + 97 * step, 1000, 100 + 97 * step);
      canvas.canvas.drawLine(2000 + 73 * step, 0, 2000 + 73 * step, 4300);
    }
    const QImage& image = canvas.canvas.picture();
    EXPECT_EQ(blackRuns(image, 10), std::vector<int>(40, c.devicePixels)) << "horizontal lines";
    // Below the last horizontal line, 4100 twips down.
    const int below = static_cast<int>(4100 / 15 * c.ratio);
    EXPECT_EQ(blackRuns(image, 0, below), std::vector<int>(40, c.devicePixels)) << "vertical lines";
  }
}

// What one sequence of operations draws, ending with a building lowered
// from 40 m to 7.5 m: its old box erased, the pressure marks printed for
// the taller building left standing.
void drawWithStaleMarks(PlotCanvas& canvas) {
  canvas.drawLine(400, 3935, 5415, 3935);
  canvas.drawLine(400, 3935, 1700, 1200);  // a slanting line, drawn smoothly
  canvas.setPenWidth(3);
  canvas.plotPoint(1500, 2000, Rgb{220, 0, 0});
  canvas.setPenWidth(1);
  canvas.fillBox(5015, 3935, 5415, 790, black);
  canvas.setCurrentX(3000);
  canvas.setCurrentY(735);
  const std::array<PrintItem, 3> pressure{std::string_view("Pressure "), 105.0,
                                          std::string_view(" N/m2")};
  canvas.printItems(pressure, true);
  canvas.fillBox(5015, 3935, 5415, 790, white);
  canvas.fillBox(5015, 3935, 5415, 3344.75F, black);
}

TEST(QtPlotCanvas, ANewRatioDrawsAgainWhatThePlotShowsStaleMarksIncluded) {
  for (const qreal ratio : {2.0, 1.25, 1.5}) {
    SCOPED_TRACE(testing::Message() << "from 1 to " << ratio);
    CanvasAt moved(1);
    drawWithStaleMarks(moved.canvas);
    moved.canvas.setBufferDevicePixelRatio(ratio);
    CanvasAt there(ratio);
    drawWithStaleMarks(there.canvas);
    EXPECT_EQ(moved.canvas.picture(), there.canvas.picture());
    // And back, after a clear and more drawing.
    moved.canvas.clear();
    moved.canvas.drawLine(400, 100, 400, 3935);
    moved.canvas.setBufferDevicePixelRatio(1);
    CanvasAt home(1);
    home.canvas.drawLine(400, 100, 400, 3935);
    EXPECT_EQ(moved.canvas.picture(), home.canvas.picture());
  }
}

// A pressure mark is kept with what it stands for where it shows; past the
// list's bound a new ratio scales the picture, and the marks a reader is
// told of stay.
TEST(QtPlotCanvas, KeepsThePressureMarksThatShowPastTheListsBoundToo) {
  CanvasAt at(1);
  const std::array<PrintItem, 3> pressure{std::string_view("Pressure "), 105.0,
                                          std::string_view(" N/m2")};
  const PressureMark shows{3.0, 105.0};
  at.canvas.setCurrentX(3000);
  at.canvas.setCurrentY(735);
  at.canvas.printPressureMark(pressure, shows);
  at.canvas.setCurrentX(3000);
  at.canvas.setCurrentY(-2000);  // above the top edge
  at.canvas.printPressureMark(pressure, PressureMark{60.0, 300.0});
  const std::vector<PressureMark> kept{shows};
  EXPECT_EQ(std::vector<PressureMark>(at.canvas.displayList().pressureMarks().begin(),
                                      at.canvas.displayList().pressureMarks().end()),
            kept);

  at.canvas.setPenWidth(3);
  for (std::size_t i = 0; i <= DisplayList::mostMarks; ++i) {
    at.canvas.plotPoint(1500, 2000, Rgb{220, 0, 0});
  }
  EXPECT_FALSE(at.canvas.displayList().complete());
  at.canvas.setBufferDevicePixelRatio(2);
  EXPECT_EQ(at.canvas.picture().devicePixelRatio(), 2);
  EXPECT_NE(at.at(200, 267), whitePixel);  // the dot, scaled
  EXPECT_EQ(std::vector<PressureMark>(at.canvas.displayList().pressureMarks().begin(),
                                      at.canvas.displayList().pressureMarks().end()),
            kept);
}

}  // namespace
}  // namespace korbelin
