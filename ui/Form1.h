#pragma once

#include <QWidget>
#include <array>

#include "model/Displays.h"
#include "model/WindModel.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace korbelin {

class QtPlotCanvas;

// The Korbelin window: every control at its fixed place, the handlers that
// turn scroll-bar moves into model updates, displays and redraws, and the one
// WindModel record. Constructing it lays out the controls and runs Form_Load,
// so the finished plot is there before the window is first shown.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The model as the handlers left it.
  [[nodiscard]] const WindModel& model() const { return state; }

  // Inner size in twips, 15 twips to the logical pixel.
  static constexpr int innerWidthTwips = 8550;
  static constexpr int innerHeightTwips = 8265;

 private:
  void createControls();
  void Form_Load();
  void HScroll1_Change();
  void HScroll2_Change();
  void HScroll3_Change();
  void VScroll1_Change();
  void VScroll2_Change();
  void Picture1_Click();

  // The displays that the model and the plot write, by their layout names.
  class Displays final : public DisplaySink {
   public:
    void show(DisplayId display, std::string_view text) override;
    std::array<QWidget*, static_cast<std::size_t>(DisplayId::Label24) + 1> widgets{};
  };

  void showNumber(DisplayId display, double value);
  void showTerrainPicture(int roughnessClass);

  WindModel state;
  Displays displays;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* HScroll2 = nullptr;
  QScrollBar* HScroll3 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* VScroll2 = nullptr;
  QtPlotCanvas* Picture1 = nullptr;
  QLabel* Image1 = nullptr;
};

}  // namespace korbelin
