#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "model/Displays.h"
#include "model/WindModel.h"
#include "ui/handlers/FormHandlers.h"
#include "ui/handlers/ScrollBars.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace korbelin {

class QtPlotCanvas;

// The Korbelin window: every control at its fixed place, wired to the
// handlers that turn scroll-bar moves into model updates, displays and
// redraws. Constructing it lays out the controls and runs Form_Load, so the
// finished plot is there before the window is first shown.
class Form1 final : public QWidget, private ScrollBarMover, private TerrainPictureView {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Makes the window's carried font the application's own, for a program
  // whose one window this is; call before the window is made. A control
  // lays out its first text in the application's font, which would
  // otherwise load a desktop font that the window never shows. The window
  // looks the same either way.
  static void adoptWindowFont();

  // The model as the handlers left it.
  [[nodiscard]] const WindModel& model() const { return handlers->model(); }

  // Inner size in twips, 15 twips to the logical pixel.
  static constexpr int innerWidthTwips = 8550;
  static constexpr int innerHeightTwips = 8265;

 private:
  // Lays out every control (in Form1Layout.cpp).
  void createControls();
  void connectHandlers();
  void runHandler(const std::function<void()>& handler);
  void moveScrollBar(Bar bar, int position) override;
  void showTerrainPicture(int roughnessClass) override;

  // The displays that the model and the plot write, by their layout names.
  class Displays final : public DisplaySink {
   public:
    void show(DisplayId display, std::string_view text) override;
    std::array<QWidget*, static_cast<std::size_t>(DisplayId::Label24) + 1> widgets{};
  };

  [[nodiscard]] QScrollBar* scrollBar(Bar bar) const {
    return scrollBars[static_cast<std::size_t>(bar)];
  }

  Displays displays;
  std::unique_ptr<FormHandlers> handlers;
  // HScroll1 to VScroll2, in the order of Bar.
  std::array<QScrollBar*, barRanges.size()> scrollBars{};
  QtPlotCanvas* Picture1 = nullptr;
  QLabel* Image1 = nullptr;
};

}  // namespace korbelin
