#pragma once

// Drives the real window with random events, as a person at the mouse would
// and as the program itself moves its bars: a bar set to a position, a click
// on the plot, a click on a bar's arrow or track. Optionally mirrors every
// event onto the model-level form of tests/plot, so that the two can be
// compared display by display.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "model/Displays.h"
#include "plot/ModelForm.h"
#include "ui/Form1.h"

namespace korbelin::test {

// The layout names of the displays, in the order of DisplayId.
inline constexpr std::array<const char*, 16> displayNames{
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
    "Text9",  "Text10", "Text11", "Text12", "Label5", "Label6", "Label9", "Label24"};
static_assert(displayNames.size() == static_cast<std::size_t>(DisplayId::Label24) + 1);

class WindowDriver {
 public:
  // Where a press on a part of a scroll bar lands.
  static QPoint pointOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
  }

  // mirror: the model-level form that every event is repeated on, or null.
  WindowDriver(Form1& form, std::uint32_t seed, ModelForm* mirror = nullptr)
      : form_(form), random_(seed), mirror_(mirror) {
    for (const BarLayout& layout : barLayouts) {
      bars_[static_cast<std::size_t>(layout.bar)] =
          form.findChild<QScrollBar*>(QLatin1String(layout.name));
    }
    plot_ = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    image_ = form.findChild<QLabel*>(QStringLiteral("Image1"));
  }

  // Every control was found.
  [[nodiscard]] bool isComplete() const {
    for (const QScrollBar* bar : bars_) {
      if (bar == nullptr) {
        return false;
      }
    }
    for (const char* name : displayNames) {
      if (form_.findChild<QWidget*>(QLatin1String(name)) == nullptr) {
        return false;
      }
    }
    return plot_ != nullptr && image_ != nullptr;
  }

  [[nodiscard]] QScrollBar* bar(Bar which) const { return bars_[static_cast<std::size_t>(which)]; }

  // The text a display shows.
  [[nodiscard]] std::string text(DisplayId display) const {
    const QLatin1String name(displayNames[static_cast<std::size_t>(display)]);
    if (const auto* box = form_.findChild<QLineEdit*>(name)) {
      return box->text().toStdString();
    }
    const auto* caption = form_.findChild<QLabel*>(name);
    return caption == nullptr ? std::string() : caption->text().toStdString();
  }

  [[nodiscard]] bool showsATerrainPicture() const { return !image_->pixmap().isNull(); }

  // One random event; returns what it was.
  std::string randomEvent() {
    const int kind = below(8);
    if (kind < 4) {
      return setRandomBar();
    }
    if (kind < 5) {
      return clickThePlot();
    }
    return clickABarPart();
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

  const BarLayout& randomBar() {
    return barLayouts[static_cast<std::size_t>(below(static_cast<int>(barLayouts.size())))];
  }

  std::string setRandomBar() {
    const BarLayout& layout = randomBar();
    const int span = layout.maximum - layout.minimum;
    int position = 0;
    if (below(8) == 0) {
      // One move in eight goes to an end of the range, or just beyond it.
      position = below(2) == 0 ? layout.minimum - below(2) : layout.maximum + below(2);
    } else if (layout.bar == Bar::VScroll2) {
      // Buildings mostly low, as real ones are: a square law over the whole
      // range, which keeps the force sum (its cost grows with the height)
      // quick at every later event.
      const int step = below(span + 1);
      position = layout.minimum + static_cast<int>(static_cast<long long>(step) * step / span);
    } else {
      position = layout.minimum + below(span + 1);
    }
    bar(layout.bar)->setValue(position);
    if (mirror_ != nullptr) {
      mirror_->setBar(layout.bar, position);
    }
    return std::string(layout.name) + " set to " + std::to_string(position);
  }

  std::string clickThePlot() {
    const QPoint at(below(plot_->width()), below(plot_->height()));
    QTest::mouseClick(plot_, Qt::LeftButton, {}, at);
    if (mirror_ != nullptr) {
      mirror_->click();
    }
    return "a click on the plot at " + std::to_string(at.x()) + ", " + std::to_string(at.y());
  }

  // A click on an arrow or on the track beside the thumb; the mirror takes
  // the position that the click gave the bar.
  std::string clickABarPart() {
    static constexpr std::array<std::pair<QStyle::SubControl, const char*>, 4> parts{{
        {QStyle::SC_ScrollBarAddLine, "add arrow"},
        {QStyle::SC_ScrollBarSubLine, "subtract arrow"},
        {QStyle::SC_ScrollBarAddPage, "add track"},
        {QStyle::SC_ScrollBarSubPage, "subtract track"},
    }};
    const BarLayout& layout = randomBar();
    const auto& [part, name] = parts[static_cast<std::size_t>(below(static_cast<int>(parts.size())))];
    QScrollBar* target = bar(layout.bar);
    QTest::mouseClick(target, Qt::LeftButton, {}, pointOf(target, part));
    if (mirror_ != nullptr) {
      mirror_->setBar(layout.bar, target->value());
    }
    return std::string("a click on the ") + name + " of " + layout.name + ", now at " +
           std::to_string(target->value());
  }


  Form1& form_;
  std::mt19937 random_;
  ModelForm* mirror_;
  std::array<QScrollBar*, barLayouts.size()> bars_{};
  QWidget* plot_ = nullptr;
  QLabel* image_ = nullptr;
};

}  // namespace korbelin::test
