/*
 * Runs full redraws of the velocity profile onto a recording canvas and checks the operations it
 * received: axes, levels, arrows, scales and curves, then the building, table, pressure marks and
 * force. Redrawn performs the whole sequence in its constructor, and its helpers turn velocities
 * and heights into plot coordinates or search the records. Expected positions go through the same
 * plotX, plotY and cast to float as the drawing, which lets many comparisons be exact. Small
 * builders make expected records, and parameterised suites cover scale settings, roughness classes
 * and label texts.
 */
#include "plot/ProfilePlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/Displays.h"
#include "model/VelocityLaws.h"
#include "model/WindModel.h"
#include "plot/PlotMapping.h"
#include "support/DisplayLog.h"
#include "support/RecordingCanvas.h"

namespace korbelin {
namespace {

using test::CanvasOp;
using test::CanvasRecord;
using test::DisplayLog;
using test::DisplayWrite;
using test::RecordingCanvas;

// Dot colours of the three curves, and the means by which the tests tell them apart: red for v3
// from d2 up to d3, blue for v2 from d1 to d2, green for v1 from the ground to d1. They have to
// match the colours the redraw uses.
constexpr Rgb boundaryRed{220, 0, 0};
constexpr Rgb wallBlue{110, 140, 160};
constexpr Rgb lowestGreen{170, 210, 60};

// One full redraw as the window makes it: a fresh model, the scale handler's
// plot scale, then the redraw.
struct Redrawn {
  WindModel m;
  RecordingCanvas canvas;
  DisplayLog displays;

  explicit Redrawn(int scaleSetting, int roughnessClass = 3, double gradientVelocity = 20.5) {
    m.scaleSetting = static_cast<std::int16_t>(scaleSetting);
    m.roughnessClass = static_cast<std::int16_t>(roughnessClass);
    m.gradientVelocity = gradientVelocity;
    // The plot scale must be there before the redraw: a fresh model holds 0, which maps every
    // height and velocity onto the origin of the axes.
    updatePlotScale(m, canvas);
    redrawProfile(m, canvas, displays);
  }

  // Records hold floats, so an exact comparison needs the expected value rounded to float in the
  // same way.
  [[nodiscard]] float x(double v) const { return static_cast<float>(plotX(m, v)); }
  [[nodiscard]] float y(double z) const { return static_cast<float>(plotY(m, canvas, z)); }
  // The height in m that a y on the plot stands for.
  [[nodiscard]] double heightAt(float plotYValue) const {
    // Inverts plotY. At scale setting 1 the plot scale is 7.87, so a y of 3911.39 gives (3935 -
    // 3911.39) / 7.87 = 3 m.
    return (groundY(m, canvas) - plotYValue) / static_cast<double>(m.plotScale);
  }
  // The text printed with its top-left corner at (x, y), if any.
  [[nodiscard]] std::optional<std::string> textAt(float atX, float atY) const {
    // Coordinates must match exactly and the first match is returned, so callers pass positions
    // made with x() and y() or exact literals.
    for (const CanvasRecord& r : canvas.records()) {
      if (r.op == CanvasOp::printItems && r.x1 == atX && r.y1 == atY) {
        return r.text;
      }
    }
    return std::nullopt;
  }
  // A plain function pointer is enough, as the filters passed in are lambdas without captures.
  [[nodiscard]] std::vector<CanvasRecord> linesWhere(bool (*keep)(const CanvasRecord&)) const {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : canvas.recordsOf(CanvasOp::drawLine)) {
      if (keep(r)) {
        out.push_back(r);
      }
    }
    return out;
  }
};

// Expected records, as the canvas would record them.
CanvasRecord line(float x1, float y1, float x2, float y2, int pen = 1) {
  // Fields not named keep CanvasRecord's defaults. The ordered test compares whole records, so a
  // builder has to name each field that the canvas records with another value.
  return {.op = CanvasOp::drawLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .penWidth = pen};
}
// A relative line is recorded with its offsets and also with the end point they lead to. The pen
// width is fixed at 2 because this builder serves the arrowheads.
CanvasRecord lineBy(float fromX, float fromY, float dx, float dy) {
  return {.op = CanvasOp::drawLineBy,
          .x1 = fromX,
          .y1 = fromY,
          .x2 = fromX + dx,
          .y2 = fromY + dy,
          .dx = dx,
          .dy = dy,
          .penWidth = 2};
}
CanvasRecord pen(int width) { return {.op = CanvasOp::setPenWidth, .penWidth = width}; }
CanvasRecord setX(float x) { return {.op = CanvasOp::setCurrentX, .x1 = x}; }
// Ending the line puts the cursor at x = 0, one line height below the top of the text; x2 and y2
// hold that position.
CanvasRecord endedLine(float x, float y, std::string text) {
  return {.op = CanvasOp::printItems,
          .x1 = x,
          .y1 = y,
          .x2 = 0.0F,
          .y2 = y + RecordingCanvas::lineHeight,
          .text = std::move(text),
          .endsLine = true};
}

// Shaft at height y from the axis to x = tip, the head back to the tip.
void appendArrow(std::vector<CanvasRecord>& out, float y, float tip) {
  // The pen returns to 1 at the end, so that the level line drawn next is thin. The offsets of the
  // head add up to zero, -100 + 0 + 100 across and 50 - 100 + 50 down, which closes it on the tip.
  out.push_back(pen(2));
  out.push_back(line(400.0F, y, tip, y, 2));
  out.push_back(lineBy(tip, y, -100.0F, 50.0F));
  out.push_back(lineBy(tip - 100.0F, y + 50.0F, 0.0F, -100.0F));
  out.push_back(lineBy(tip - 100.0F, y + 50.0F - 100.0F, 100.0F, 50.0F));
  out.push_back(pen(1));
}

void appendLabelledLevel(std::vector<CanvasRecord>& out, float y, const std::string& text) {
  out.push_back(line(400.0F, y, 5415.0F, y));
  // Setting x is enough: the label takes its y from the level line just drawn.
  out.push_back(setX(400.0F));
  out.push_back(endedLine(400.0F, y, text));
}

TEST(RedrawProfile, DrawsAxesThenLevelsWithArrowsAndLabelsInOrder) {
  // At setting 6 the level at d1 has its label too, so all five levels show arrow, line and text.
  // They come in the order d3, d2, d1, 10 m, 20 m, which is not the order of height.
  const Redrawn plot(6, 4);  // class 4: d3 350, d2 35, d1 3.5
  // A modifiable copy for the laws, as plot itself is const.
  WindModel laws = plot.m;
  std::vector<CanvasRecord> expected{{.op = CanvasOp::clear},
                                     line(400.0F, 0.0F, 400.0F, 3935.0F),
                                     line(400.0F, 3935.0F, 5415.0F, 3935.0F)};
  appendArrow(expected, plot.y(350), plot.x(20.5));
  appendLabelledLevel(expected, plot.y(350), " Boundary layer, exponential until 350 m");
  appendArrow(expected, plot.y(35), plot.x(v2(laws, 35)));
  appendLabelledLevel(expected, plot.y(35), " Wall layer, logaritmic course until 35 m");
  appendArrow(expected, plot.y(3.5), plot.x(v1(laws, 3.5)));
  appendLabelledLevel(expected, plot.y(3.5), " Viscose layer, parabolic course until 3.5 m");
  appendArrow(expected, plot.y(10), plot.x(v2(laws, 10)));
  appendLabelledLevel(expected, plot.y(10), " 10 m");
  appendArrow(expected, plot.y(20), plot.x(v2(laws, 20)));
  appendLabelledLevel(expected, plot.y(20), " 20 m");
  // Then the height scale, from its tick at the ground.
  expected.push_back(line(0.0F, 3935.0F, 400.0F, 3935.0F));

  const auto& records = plot.canvas.records();
  // Also guards the iterator range below, which would run past the end if fewer records had been
  // made.
  ASSERT_GT(records.size(), expected.size());
  const std::vector<CanvasRecord> opening(
      records.begin(), records.begin() + static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(opening, expected);
}

// What each scale setting shows, for class 3 at 20.5 m/s.
struct ScaleCase {
  const char* name;
  int scaleSetting;
  std::size_t lines;              // every drawLine, arrow shafts included
  std::size_t arrows;             // shafts drawn with pen width 2
  bool referenceLines;            // the 10 m and 20 m lines with " 10 m" and " 20 m"
  bool lowestLayerLabel;          // the label at d1
  std::size_t fineHeightTicks;    // 100 twips long
  std::size_t heightLabels;       // numbers printed at the left edge
  std::size_t fineVelocityTicks;  // 100 twips long
  std::vector<std::string> velocityLabels;

  friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

ScaleCase scaleCase(const char* name, int scale, std::size_t lines, std::size_t arrows,
                    bool referenceLines, bool lowestLayerLabel, bool fine) {
  // Fine detail adds 49 ticks and 4 labels to each of the 11 main height steps and 9 ticks to each
  // of the 6 velocity steps, so the height labels number 11 + 11 * 4 = 55. In the fine list 50
  // stands twice: once on its own in front and once at the end of the run from 0 to 50.
  return {name,
          scale,
          lines,
          arrows,
          referenceLines,
          lowestLayerLabel,
          fine ? 11U * 49U : 0U,
          fine ? 11U + 11U * 4U : 11U,
          fine ? 6U * 9U : 0U,
          fine ? std::vector<std::string>{" 50 ", " 0 ", " 10 ", " 20 ", " 30 ", " 40 ", " 50 "}
               : std::vector<std::string>{" 50 "}};
}

class ScaleSettingDetail : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSettingDetail, AddsItsDetailsAboveEachThreshold) {
  const ScaleCase& c = GetParam();
  const Redrawn plot(c.scaleSetting);
  const auto lines = plot.canvas.recordsOf(CanvasOp::drawLine);
  EXPECT_EQ(lines.size(), c.lines);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const CanvasRecord& r) { return r.penWidth == 2; }),
            static_cast<std::ptrdiff_t>(c.arrows));
  EXPECT_EQ(plot.canvas.recordsOf(CanvasOp::drawLineBy).size(), 3 * c.arrows);

  // A label hangs from its level line at the axis, x = 400, so a text at that point tells that the
  // level was labelled.
  EXPECT_EQ(plot.textAt(400.0F, plot.y(10)).has_value(), c.referenceLines);
  EXPECT_EQ(plot.textAt(400.0F, plot.y(20)).has_value(), c.referenceLines);
  EXPECT_EQ(plot.textAt(400.0F, plot.y(3)).has_value(), c.lowestLayerLabel);
  EXPECT_EQ(plot.textAt(400.0F, plot.y(300)).has_value(), true);
  EXPECT_EQ(plot.textAt(400.0F, plot.y(30)).has_value(), true);

  EXPECT_EQ(plot.linesWhere([](const CanvasRecord& r) { return r.x1 == 400.0F && r.x2 == 300.0F; })
                .size(),
            c.fineHeightTicks);
  EXPECT_EQ(
      plot.linesWhere([](const CanvasRecord& r) { return r.y1 == 3935.0F && r.y2 == 4035.0F; })
          .size(),
      c.fineVelocityTicks);

  // The velocity labels share one top, 4335 - 400 / 1.5 = 4068.33, below the ground at 3935. The
  // loop tests for this y first; a text at x = 0 then belongs to the height scale, while level
  // labels and pressure marks match neither condition.
  const float labelTop = static_cast<float>(4335.0 - 400.0 / 1.5);
  std::size_t heightLabels = 0;
  std::vector<std::string> velocityLabels;
  for (const CanvasRecord& r : plot.canvas.recordsOf(CanvasOp::printItems)) {
    if (r.y1 == labelTop) {
      velocityLabels.push_back(r.text);
    } else if (r.x1 == 0.0F) {
      ++heightLabels;
    }
  }
  EXPECT_EQ(heightLabels, c.heightLabels);
  EXPECT_EQ(velocityLabels, c.velocityLabels);
}

// The settings lie on both sides of each threshold: the 10 m and 20 m lines come in at 4, the
// arrows at 5, the label at d1 and the fine ticks at 6. Setting 20 has the same counts as 6, so
// nothing further is added up to the end of the bar.
INSTANTIATE_TEST_SUITE_P(Class3, ScaleSettingDetail,
                         ::testing::Values(
                             // axes 2, levels 3, height scale 11 * (1 + 9), velocity ticks 6
                             scaleCase("Scale3", 3, 121, 0, false, false, false),
                             scaleCase("Scale4", 4, 123, 0, true, false, false),
                             scaleCase("Scale5", 5, 128, 5, true, false, false),
                             // + 11 * 49 fine height ticks and 6 * 9 fine velocity ticks
                             scaleCase("Scale6", 6, 721, 5, true, true, true),
                             scaleCase("Scale20", 20, 721, 5, true, true, true)),
                         [](const ::testing::TestParamInfo<ScaleCase>& row) {
                           return std::string(row.param.name);
                         });

TEST(RedrawProfile, HeightLabelsFollowTheirTicksAndTheLoopOrder) {
  const Redrawn coarse(5);
  std::vector<std::string> expected;
  for (int h = 0; h <= 500; h += 50) {
    expected.push_back(" " + std::to_string(h) + " ");
  }
  std::vector<std::string> coarseLabels;
  for (const CanvasRecord& r : coarse.canvas.recordsOf(CanvasOp::printItems)) {
    if (r.x1 == 0.0F) {
      coarseLabels.push_back(r.text);
      // The top of a label lies at its own tick, so its number must equal the height at its y.
      // std::stoi skips the leading space and stops at the trailing one. The comparison is made in
      // float because y was stored as one.
      EXPECT_FLOAT_EQ(static_cast<float>(coarse.heightAt(r.y1)),
                      static_cast<float>(std::stoi(r.text)));
      EXPECT_EQ(r.y2, r.y1 + RecordingCanvas::lineHeight);
    }
  }
  EXPECT_EQ(coarseLabels, expected);
  // The label 0 hangs from the ground line.
  EXPECT_EQ(coarse.textAt(0.0F, 3935.0F), " 0 ");

  // With fine detail the labels of 10 to 40 m come before the one of 0 m.
  const Redrawn fine(6);
  std::vector<std::string> fineLabels;
  for (const CanvasRecord& r : fine.canvas.recordsOf(CanvasOp::printItems)) {
    // Six labels are enough to show the order: 10 to 40 come before 0, and the next main step
    // begins with 60.
    if (r.x1 == 0.0F && fineLabels.size() < 6) {
      fineLabels.push_back(r.text);
    }
  }
  EXPECT_EQ(fineLabels, (std::vector<std::string>{" 10 ", " 20 ", " 30 ", " 40 ", " 0 ", " 60 "}));
  // Medium ticks run on above 500 m, to 590 m.
  const float top = fine.y(590);
  // Medium ticks run from the axis to x = 250. The nine that belong to the last main step go on by
  // 10 m each, which puts the last one at 500 + 9 * 10 = 590 m.
  EXPECT_EQ(fine.linesWhere([](const CanvasRecord& r) { return r.x2 == 250.0F; }).back(),
            line(400.0F, top, 250.0F, top));
}

TEST(RedrawProfile, VelocityLabelsHangBelowTheGroundAndOnlyFiftyEndsItsLine) {
  const Redrawn plot(6);
  const float labelTop = static_cast<float>(4335.0 - 400.0 / 1.5);
  std::vector<CanvasRecord> labels;
  for (const CanvasRecord& r : plot.canvas.recordsOf(CanvasOp::printItems)) {
    if (r.y1 == labelTop) {
      labels.push_back(r);
    }
  }
  ASSERT_EQ(labels.size(), 7U);
  // The extra 50 is printed first and ends its line, which sends the cursor back to the left edge.
  // Like the others, it starts 10 twips to the left of its tick.
  EXPECT_EQ(labels[0], endedLine(static_cast<float>(plotX(plot.m, 50) - 10), labelTop, " 50 "));
  for (std::size_t k = 1; k < labels.size(); ++k) {
    // Index 0 is the extra 50, so indices 1 to 6 stand for 0 to 50 m/s.
    const double v = 10.0 * static_cast<double>(k - 1);
    SCOPED_TRACE(v);
    EXPECT_EQ(labels[k].x1, static_cast<float>(plotX(plot.m, v) - 10));
    EXPECT_FALSE(labels[k].endsLine);
    // Without a line end the cursor keeps its y and moves right by the width of the text.
    EXPECT_EQ(labels[k].y2, labelTop);
    EXPECT_EQ(labels[k].x2, labels[k].x1 + RecordingCanvas::charWidth *
                                               static_cast<float>(labels[k].text.size()));
  }
  // The long ticks reach the outer edge; the short ones run to 59 m/s.
  const auto shortTicks =
      plot.linesWhere([](const CanvasRecord& r) { return r.y1 == 3935.0F && r.y2 == 4035.0F; });
  // Nine short ticks follow each long one, so those after 50 end at 50 + 9 = 59 m/s.
  EXPECT_EQ(shortTicks.back().x1, plot.x(59));
  EXPECT_EQ(plot.linesWhere([](const CanvasRecord& r) { return r.y2 == 4335.0F; }).size(), 6U);
}

TEST(RedrawProfile, Class3CurvesStopWhereTheRunningHeightPassesTheirEnds) {
  const Redrawn plot(1);  // the smallest scale resolves heights best in float
  const auto boundary = plot.canvas.dotsIn(boundaryRed);
  const auto wall = plot.canvas.dotsIn(wallBlue);
  const auto lowest = plot.canvas.dotsIn(lowestGreen);

  // Steps of 0.1 m from 30 to 300 m, both ends included, make 270 / 0.1 + 1 = 2701 dots. The wall
  // curve has the same step, and would have 271 dots if it reached 30 m.
  EXPECT_EQ(boundary.size(), 2701U);
  EXPECT_NEAR(plot.heightAt(boundary.front().y1), 30.0, 1e-3);
  EXPECT_NEAR(plot.heightAt(boundary.back().y1), 300.0, 1e-3);
  ASSERT_EQ(wall.size(), 270U);  // 30 itself is passed by the running sum
  EXPECT_NEAR(plot.heightAt(wall.front().y1), 3.0, 1e-3);
  EXPECT_NEAR(plot.heightAt(wall.back().y1), 29.9, 1e-3);
  // 301 dots from 0 to 3 m mean steps of 0.01 m, ten times finer than on the two upper curves.
  ASSERT_EQ(lowest.size(), 301U);
  EXPECT_NEAR(plot.heightAt(lowest.back().y1), 3.0, 1e-3);
  // The three counts make up the total, so no dot was drawn in a fourth colour.
  EXPECT_EQ(plot.canvas.recordsOf(CanvasOp::plotPoint).size(), 2701U + 270U + 301U);

  // Each dot lies at its law's velocity; the lowest curve starts at the origin.
  WindModel laws = plot.m;
  EXPECT_EQ(boundary.front().x1, plot.x(v3(laws, 30)));
  EXPECT_EQ(wall.front().x1, plot.x(v2(laws, 3)));
  EXPECT_EQ(lowest.front().x1, 400.0F);
  EXPECT_EQ(lowest.front().y1, 3935.0F);
  for (const auto* curve : {&boundary, &wall, &lowest}) {
    EXPECT_TRUE(std::all_of(curve->begin(), curve->end(),
                            [](const CanvasRecord& r) { return r.penWidth == 3; }));
  }
}

struct CurveCase {
  const char* name;
  int roughnessClass;
  double d2;
  double lastBoundaryHeight;  // m
  bool lowestCurve;

  friend void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }
};

class ProfileCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ProfileCurves, BoundaryCurveEndAndLowestCurveFollowTheClass) {
  const CurveCase& c = GetParam();
  const Redrawn plot(1, c.roughnessClass);
  const auto boundary = plot.canvas.dotsIn(boundaryRed);
  // front() and back() below need at least one dot.
  ASSERT_FALSE(boundary.empty());
  EXPECT_NEAR(plot.heightAt(boundary.front().y1), c.d2, 1e-3);
  EXPECT_NEAR(plot.heightAt(boundary.back().y1), c.lastBoundaryHeight, 1e-3);
  EXPECT_EQ(plot.canvas.dotsIn(lowestGreen).empty(), !c.lowestCurve);
}

// The running height is a sum of 0.1 m steps, and its rounding decides whether the end is still
// reached. Classes 1 to 3 get a last dot at d3 itself; for classes 4 to 8 the sum has already
// passed d3, so the last dot is one step lower, such as 474.9 m for d3 = 475. The lowest curve is
// drawn for classes 1 to 4 and left out for 5 to 8.
INSTANTIATE_TEST_SUITE_P(AllClasses, ProfileCurves,
                         ::testing::Values(CurveCase{"Class1", 1, 25, 250, true},
                                           CurveCase{"Class2", 2, 27.5, 275, true},
                                           CurveCase{"Class3", 3, 30, 300, true},
                                           CurveCase{"Class4", 4, 35, 349.9, true},
                                           CurveCase{"Class5", 5, 40, 399.9, false},
                                           CurveCase{"Class6", 6, 45, 449.9, false},
                                           CurveCase{"Class7", 7, 47.5, 474.9, false},
                                           CurveCase{"Class8", 8, 50, 499.9, false}),
                         [](const ::testing::TestParamInfo<CurveCase>& row) {
                           return std::string(row.param.name);
                         });

struct LabelCase {
  const char* name;
  int roughnessClass;
  int scaleSetting;
  double height;  // m, the level the label hangs from
  const char* text;

  friend void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }
};

class LevelLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LevelLabel, ReadsItsTextHeightAndUnit) {
  const LabelCase& c = GetParam();
  const Redrawn plot(c.scaleSetting, c.roughnessClass);
  // A label that was not printed gives std::nullopt, which differs from any text, so a missing
  // label fails just as a wrong one does.
  EXPECT_EQ(plot.textAt(400.0F, plot.y(c.height)), c.text);
}

// Each case uses a setting at which its label is shown: 6 for the texts at d1, 4 for the 10 m and
// 20 m lines. The text at d1 depends on the class: classes 2 and 4 get the viscose layer, class 5
// the turbulence text. Heights appear without padding, as in 3.5, 2.75 and 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelLabel,
    ::testing::Values(
        LabelCase{"BoundaryLayer", 3, 10, 300, " Boundary layer, exponential until 300 m"},
        LabelCase{"WallLayerClass7", 7, 10, 47.5, " Wall layer, logaritmic course until 47.5 m"},
        LabelCase{"ViscoseLayerClass4", 4, 6, 3.5, " Viscose layer, parabolic course until 3.5 m"},
        LabelCase{"ViscoseLayerClass2", 2, 6, 2.75,
                  " Viscose layer, parabolic course until 2.75 m"},
        LabelCase{"TurbulenceClass5", 5, 6, 4, " Turbulence until 4 m"},
        LabelCase{"TenMetres", 3, 4, 10, " 10 m"}, LabelCase{"TwentyMetres", 3, 4, 20, " 20 m"}),
    [](const ::testing::TestParamInfo<LabelCase>& row) { return std::string(row.param.name); });

// The arrows of one redraw: each shaft with the three head lines after it.
struct Arrow {
  CanvasRecord shaft;
  std::vector<CanvasRecord> head;
};

std::vector<Arrow> arrowsOf(const RecordingCanvas& canvas) {
  std::vector<Arrow> arrows;
  for (const CanvasRecord& r : canvas.records()) {
    // Pen width 2 singles out the shafts among the absolute lines. Relative lines go to the latest
    // shaft, so the grouping relies on an arrow's records following one another; one that came
    // before the first shaft would be dropped.
    if (r.op == CanvasOp::drawLine && r.penWidth == 2) {
      arrows.push_back({r, {}});
    } else if (r.op == CanvasOp::drawLineBy && !arrows.empty()) {
      arrows.back().head.push_back(r);
    }
  }
  return arrows;
}

TEST(RedrawProfile, ArrowheadsCloseOnTheShaftTips) {
  const Redrawn plot(10);
  WindModel laws = plot.m;
  // In drawing order, as the loop pairs levels and arrows by index. At d1 = 3 m v2 serves as well
  // as v1, since the two laws give the same value there.
  const std::vector<std::pair<double, float>> levels{{300, plot.x(20.5)},
                                                     {30, plot.x(v2(laws, 30))},
                                                     {3, plot.x(v2(laws, 3))},
                                                     {10, plot.x(v2(laws, 10))},
                                                     {20, plot.x(v2(laws, 20))}};
  const auto arrows = arrowsOf(plot.canvas);
  ASSERT_EQ(arrows.size(), levels.size());
  for (std::size_t k = 0; k < arrows.size(); ++k) {
    SCOPED_TRACE(levels[k].first);
    const Arrow& a = arrows[k];
    EXPECT_EQ(a.shaft,
              line(400.0F, plot.y(levels[k].first), levels[k].second, plot.y(levels[k].first), 2));
    ASSERT_EQ(a.head.size(), 3U);
    EXPECT_EQ(a.head[0].x1, a.shaft.x2);
    EXPECT_EQ(a.head[0].y1, a.shaft.y2);
    EXPECT_EQ(a.head[2].x2, a.shaft.x2);
    EXPECT_EQ(a.head[2].y2, a.shaft.y2);
    EXPECT_TRUE(std::all_of(a.head.begin(), a.head.end(),
                            [](const CanvasRecord& r) { return r.penWidth == 2; }));
  }
}

TEST(RedrawProfile, ZeroGradientVelocityLeavesHeadsOnlyAndDotsOnTheHeightAxis) {
  // With no wind the laws give 0 at each height, and plotX(0) is the axis at 400. The shafts
  // shrink to points but are still recorded, so five arrows are found.
  const Redrawn plot(10, 3, 0.0);
  const auto arrows = arrowsOf(plot.canvas);
  ASSERT_EQ(arrows.size(), 5U);
  for (const Arrow& a : arrows) {
    EXPECT_EQ(a.shaft.x1, 400.0F);
    EXPECT_EQ(a.shaft.x2, 400.0F);
    ASSERT_EQ(a.head.size(), 3U);
    EXPECT_EQ(a.head[0].x1, 400.0F);
    EXPECT_EQ(a.head[2].x2, 400.0F);
  }
  const auto dots = plot.canvas.recordsOf(CanvasOp::plotPoint);
  ASSERT_FALSE(dots.empty());
  EXPECT_TRUE(
      std::all_of(dots.begin(), dots.end(), [](const CanvasRecord& r) { return r.x1 == 400.0F; }));
}

// Displays that note how many canvas operations came before each write.
class StampedDisplays final : public DisplaySink {
 public:
  // Keeps a reference, so the canvas has to outlive these displays.
  explicit StampedDisplays(const RecordingCanvas& canvas) : canvas_(canvas) {}
  void show(DisplayId display, std::string_view text) override {
    // The text is copied because a string_view need not stay valid after the call.
    writes.push_back({display, std::string(text)});
    // The count equals the index of the next canvas record, which places the write between two
    // drawing operations.
    stamps.push_back(canvas_.records().size());
  }
  // Both lists grow together: stamps[k] belongs to writes[k].
  std::vector<DisplayWrite> writes;
  std::vector<std::size_t> stamps;

 private:
  const RecordingCanvas& canvas_;
};

TEST(RedrawProfile, EndsWithBuildingTableMarksAndForceInThatOrder) {
  WindModel m;  // class 3, 20.5 m/s, 7.5 m building, scale 10
  RecordingCanvas canvas;
  StampedDisplays displays(canvas);
  updatePlotScale(m, canvas);
  redrawProfile(m, canvas, displays);

  using enum DisplayId;
  // Velocities at d2, 20 m, 10 m, d1 and 1 m come first, then the heights d3, d2 and d1, and the
  // two force displays last. The velocity at d3 is not among the writes.
  EXPECT_EQ(displays.writes, (std::vector<DisplayWrite>{{Text4, "13.51"},
                                                        {Text5, "12.72"},
                                                        {Text6, "11.36"},
                                                        {Text7, "9.01"},
                                                        {Text8, "5"},
                                                        {Label5, "300"},
                                                        {Label6, "30"},
                                                        {Label9, "3"},
                                                        {Text11, "30192"},
                                                        {Text12, "3079"}}));

  // The curves, pen width 1 again, the black box, then the table, the one
  // pressure mark and the force.
  const auto& records = canvas.records();
  // The indices below count back from n, which is unsigned: with fewer than 6 records n - 6 would
  // wrap round to a huge index.
  ASSERT_GE(records.size(), 6U);
  const std::size_t n = records.size();
  EXPECT_EQ(records[n - 6].op, CanvasOp::plotPoint);
  EXPECT_EQ(records[n - 5], pen(1));
  EXPECT_EQ(records[n - 4].op, CanvasOp::fillBox);
  EXPECT_EQ(records[n - 4].colour, black);
  EXPECT_EQ(records[n - 4].penWidth, 1);
  EXPECT_EQ(records[n - 1].text, "Pressure  105  N/m2");
  ASSERT_EQ(displays.stamps.size(), 10U);
  // The box is record n - 4, so n - 3 records exist once it is drawn. The eight table writes carry
  // that number, which puts them after the box and before the three records of the pressure mark.
  // The two force writes have seen all n.
  EXPECT_TRUE(std::all_of(displays.stamps.begin(), displays.stamps.begin() + 8,
                          [n](std::size_t s) { return s == n - 3; }));
  EXPECT_EQ(displays.stamps[8], n);
  EXPECT_EQ(displays.stamps[9], n);
  EXPECT_EQ(canvas.penWidth(), 1);
}

TEST(RedrawProfile, RedrawingAgainGivesTheSamePlotAndDisplays) {
  Redrawn plot(10);
  // Copies, because both logs are emptied before the second redraw.
  const std::vector<CanvasRecord> first = plot.canvas.records();
  const std::vector<DisplayWrite> firstWrites = plot.displays.writes();
  plot.canvas.forgetRecords();
  plot.displays.forgetWrites();
  // Works on the model the first redraw left behind, so nothing stored there by the first may
  // change what the second draws or shows.
  redrawProfile(plot.m, plot.canvas, plot.displays);
  EXPECT_EQ(plot.canvas.records(), first);
  EXPECT_EQ(plot.displays.writes(), firstWrites);
}

TEST(RedrawProfile, AppliesTheRoughnessClassBeforeDrawing) {
  // The constructor sets nothing but the class number. The redraw must turn 7 into d3 = 475, d2 =
  // 47.5 and d1 = 4.75 before it places a level, or lines and displays would still show 300, 30
  // and 3.
  const Redrawn plot(10, 7);  // the record still holds class 3's heights
  EXPECT_EQ(plot.m.d3, 475);
  EXPECT_DOUBLE_EQ(plot.m.d1, 4.75);
  EXPECT_EQ(plot.displays.text(DisplayId::Label6), "47.5");
  EXPECT_EQ(plot.displays.text(DisplayId::Label9), "4.75");
  EXPECT_TRUE(plot.textAt(400.0F, plot.y(475)).has_value());
}

}  // namespace
}  // namespace korbelin
