#pragma once

#include "model/Displays.h"
#include "model/WindModel.h"
#include "ui/handlers/WindowInterfaces.h"

namespace korbelin {

class PlotCanvas;

// Start-up and the handlers of the window's controls: each turns a bar's new
// position or a click on the plot into model updates, displays and drawing,
// in a fixed order. They own the one WindModel record and reach the window
// only through the plot's canvas, its displays, its terrain picture and, at
// start-up, its bars.
class FormHandlers {
 public:
  FormHandlers(PlotCanvas& plotCanvas, DisplaySink& displaySink,
               TerrainPictureView& terrainPictures, ScrollBarMover& scrollBars)
      : plot(plotCanvas), displays(displaySink), pictures(terrainPictures), bars(scrollBars) {}

  // Gives every quantity its start value, shows the inputs, then moves the
  // five bars to their start positions, each of which runs its handler.
  void Form_Load();
  void HScroll1_Change(int position);
  void HScroll2_Change(int position);
  void HScroll3_Change(int position);
  void VScroll1_Change(int position);
  void VScroll2_Change(int position);
  void Picture1_Click();

  // Runs the change handler of a bar.
  void changed(Bar bar, int position);

  // The model as the handlers left it.
  [[nodiscard]] const WindModel& model() const { return state; }

 private:
  void showNumber(DisplayId display, double value);

  WindModel state;
  PlotCanvas& plot;
  DisplaySink& displays;
  TerrainPictureView& pictures;
  ScrollBarMover& bars;
};

}  // namespace korbelin
