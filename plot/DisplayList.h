#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/PlotCanvas.h"

namespace korbelin {

// What the plot shows since its last clear, in twips: the one record of the
// drawing. A canvas writes it as it draws, a mark only where it touched the
// picture; the canvas reads it back to draw the picture again at another
// pixel ratio, and the plot's description reads it to say what the plot
// shows.
//
// A run without a clear may draw without end (a building moved up and down
// for hours); the list then keeps at most mostMarks marks. Past that bound
// the drawing marks are dropped and complete() turns false, so that a change
// of pixel ratio scales the picture instead of drawing it again. The pressure
// marks are kept apart, each distinct one once: they are what a reader is
// told of, and a building moved for hours prints the same few again and
// again, so they stay complete past the drawing's bound (within their own,
// mostPressureMarks, which no plot comes near: every change that alters a
// pressure clears the plot).
class DisplayList {
 public:
  // One thing drawn: a line, a filled pen span (a dot, a straight line or a
  // box with its outline) between two points, or one printed item (a text
  // or a number) with its top-left corner at (x1, y1).
  struct Mark {
    enum class Kind : std::uint8_t { line, span, number, text };
    Kind kind = Kind::line;
    std::uint8_t penWidth = 1;  // pixels
    Rgb colour = black;
    float x1 = 0.0F;
    float y1 = 0.0F;
    float x2 = 0.0F;
    float y2 = 0.0F;
    double number = 0.0;     // of a printed number
    std::uint32_t text = 0;  // of a printed text: its index among the texts
    std::uint32_t line = 0;  // of a printed item: the printed line it belongs to, from 0
  };

  static constexpr std::size_t mostMarks = std::size_t{1} << 18;
  static constexpr std::size_t mostPressureMarks = 4096;

  // Forgets everything, as the canvas's clear does.
  void clear();

  void addLine(float x1, float y1, float x2, float y2, int penWidth);
  void addSpan(float x1, float y1, float x2, float y2, int penWidth, Rgb colour);
  // One item of the line of text being printed, with its top-left corner.
  void addPrinted(const PrintItem& item, float x, float y);
  // Ends the line of text being printed; a line that touched the picture
  // and stands for a pressure mark keeps that mark.
  void endPrintedLine(const PressureMark* pressure);

  // Every mark in the order drawn; all of them only while complete().
  [[nodiscard]] std::span<const Mark> marks() const { return kept; }
  [[nodiscard]] bool complete() const { return marksComplete; }
  // The text of a printed item.
  [[nodiscard]] PrintItem item(const Mark& mark) const;
  // Each pressure mark printed since the clear, once, in the order first
  // printed.
  [[nodiscard]] std::span<const PressureMark> pressureMarks() const { return pressures; }

 private:
  void keep(const Mark& mark);

  std::vector<Mark> kept;
  std::vector<std::string> texts;
  bool marksComplete = true;
  std::uint32_t printedLines = 0;
  bool lineTouched = false;
  std::vector<PressureMark> pressures;
};

}  // namespace korbelin
