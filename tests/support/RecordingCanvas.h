#pragma once

// A PlotCanvas that draws nothing and records every operation with its
// arguments, the pen width in force and where the current point went, for
// tests of anything that draws on the plot. Text output is laid out with a
// fixed metric: every character is charWidth twips wide and a line of text
// is lineHeight twips high. It writes the plot's display list as a canvas
// does, every mark as though it touched the picture.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/DisplayList.h"
#include "plot/PlotCanvas.h"

namespace korbelin::test {

enum class CanvasOp {
  clear,
  drawLine,
  drawLineBy,
  fillBox,
  plotPoint,
  setPenWidth,
  setCurrentX,
  setCurrentY,
  printItems,
};

// One recorded operation. Unused fields keep their defaults.
struct CanvasRecord {
  CanvasOp op = CanvasOp::clear;
  // drawLine and fillBox: the two points as given; drawLineBy: the line's
  // resolved absolute ends, from the current point before to the one after;
  // plotPoint: the dot in (x1, y1); setCurrentX: x1; setCurrentY: y1;
  // printItems: the line's start in (x1, y1) and the current point left
  // after it in (x2, y2).
  float x1 = 0.0F;
  float y1 = 0.0F;
  float x2 = 0.0F;
  float y2 = 0.0F;
  float dx = 0.0F;  // drawLineBy only
  float dy = 0.0F;
  Rgb colour = black;  // fillBox and plotPoint: the given colour; else the fore colour
  int penWidth = 1;    // the pen width the operation draws with; setPenWidth: the new one
  std::string text{};  // printItems: the whole line as drawn
  bool endsLine = false;
  std::optional<PressureMark> pressure{};  // printItems of a pressure mark: what it stands for

  friend bool operator==(const CanvasRecord&, const CanvasRecord&) = default;
};

// Readable failure messages in tests.
inline std::ostream& operator<<(std::ostream& out, CanvasOp op) {
  constexpr std::array<std::string_view, 9> names{"clear",       "drawLine",    "drawLineBy",
                                                  "fillBox",     "plotPoint",   "setPenWidth",
                                                  "setCurrentX", "setCurrentY", "printItems"};
  return out << names.at(static_cast<std::size_t>(op));
}

inline void PrintTo(const CanvasRecord& r, std::ostream* out) {
  *out << r.op << " (" << r.x1 << ", " << r.y1 << ") (" << r.x2 << ", " << r.y2 << ") by (" << r.dx
       << ", " << r.dy << ") rgb " << r.colour.value() << " pen " << r.penWidth;
  if (r.op == CanvasOp::printItems) {
    *out << " \"" << r.text << "\"" << (r.endsLine ? " ends line" : "");
    if (r.pressure) {
      *out << " pressure " << r.pressure->pressure << " at " << r.pressure->height << " m";
    }
  }
}

class RecordingCanvas final : public PlotCanvas {
 public:
  static constexpr float charWidth = 90.0F;    // twips, about an 8-point sans-serif letter
  static constexpr float lineHeight = 195.0F;  // twips, one line of that font

  RecordingCanvas() = default;
  RecordingCanvas(float width, float height) : width_(width), height_(height) {}

  void clear() override {
    cursor_.moveTo(0.0F, 0.0F);
    drawn_.clear();
    add({.op = CanvasOp::clear});
  }
  void drawLine(float x1, float y1, float x2, float y2) override {
    cursor_.moveTo(x2, y2);
    drawn_.addLine(x1, y1, x2, y2, cursor_.penWidth);
    add({.op = CanvasOp::drawLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
  }
  void drawLineBy(float dx, float dy) override {
    const float x1 = cursor_.x;
    const float y1 = cursor_.y;
    cursor_.moveTo(x1 + dx, y1 + dy);
    drawn_.addLine(x1, y1, cursor_.x, cursor_.y, cursor_.penWidth);
    add({.op = CanvasOp::drawLineBy,
         .x1 = x1,
         .y1 = y1,
         .x2 = cursor_.x,
         .y2 = cursor_.y,
         .dx = dx,
         .dy = dy});
  }
  void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override {
    cursor_.moveTo(x2, y2);
    drawn_.addSpan(x1, y1, x2, y2, cursor_.penWidth, colour);
    add({.op = CanvasOp::fillBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
  }
  void plotPoint(float x, float y, Rgb colour) override {
    cursor_.moveTo(x, y);
    drawn_.addSpan(x, y, x, y, cursor_.penWidth, colour);
    add({.op = CanvasOp::plotPoint, .x1 = x, .y1 = y, .colour = colour});
  }
  void setPenWidth(int width) override {
    cursor_.penWidth = width;
    add({.op = CanvasOp::setPenWidth});
  }
  void setCurrentX(float x) override {
    cursor_.x = x;
    add({.op = CanvasOp::setCurrentX, .x1 = x});
  }
  void setCurrentY(float y) override {
    cursor_.y = y;
    add({.op = CanvasOp::setCurrentY, .y1 = y});
  }
  void printItems(std::span<const PrintItem> items, bool endsLine) override {
    printLine(items, endsLine, std::nullopt);
  }
  void printPressureMark(std::span<const PrintItem> items, const PressureMark& mark) override {
    printLine(items, true, mark);
  }
  [[nodiscard]] float outerWidth() const override { return width_; }
  [[nodiscard]] float outerHeight() const override { return height_; }

  [[nodiscard]] const std::vector<CanvasRecord>& records() const { return records_; }
  // The records of one kind, in order.
  [[nodiscard]] std::vector<CanvasRecord> recordsOf(CanvasOp op) const {
    std::vector<CanvasRecord> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [op](const CanvasRecord& r) { return r.op == op; });
    return out;
  }
  // The dots drawn in one colour, in order.
  [[nodiscard]] std::vector<CanvasRecord> dotsIn(Rgb colour) const {
    std::vector<CanvasRecord> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [colour](const CanvasRecord& r) {
                   return r.op == CanvasOp::plotPoint && r.colour == colour;
                 });
    return out;
  }
  // The texts printed, in order.
  [[nodiscard]] std::vector<std::string> printedTexts() const {
    std::vector<std::string> out;
    for (const CanvasRecord& r : records_) {
      if (r.op == CanvasOp::printItems) {
        out.push_back(r.text);
      }
    }
    return out;
  }
  // What a canvas would have recorded of the drawing since the last clear.
  [[nodiscard]] const DisplayList& displayList() const { return drawn_; }
  [[nodiscard]] float currentX() const { return cursor_.x; }
  [[nodiscard]] float currentY() const { return cursor_.y; }
  [[nodiscard]] int penWidth() const { return cursor_.penWidth; }
  void forgetRecords() { records_.clear(); }

 private:
  void printLine(std::span<const PrintItem> items, bool endsLine,
                 std::optional<PressureMark> pressure) {
    CanvasRecord record{
        .op = CanvasOp::printItems, .x1 = cursor_.x, .y1 = cursor_.y, .pressure = pressure};
    cursor_.printLine(items, endsLine, lineHeight, [&](const PrintItem& item, float x, float y) {
      const std::string text = printItemText(item);
      record.text += text;
      drawn_.addPrinted(item, x, y);
      return charWidth * static_cast<float>(text.size());
    });
    drawn_.endPrintedLine(pressure ? &*pressure : nullptr);
    record.x2 = cursor_.x;
    record.y2 = cursor_.y;
    record.endsLine = endsLine;
    add(std::move(record));
  }

  void add(CanvasRecord record) {
    record.penWidth = cursor_.penWidth;
    records_.push_back(std::move(record));
  }

  float width_ = 5415.0F;   // twips, the laid-out plot area
  float height_ = 4335.0F;  // twips
  CanvasCursor cursor_;
  std::vector<CanvasRecord> records_;
  DisplayList drawn_;
};

}  // namespace korbelin::test
