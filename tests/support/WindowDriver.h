#pragma once

// Drives the real window with random events, as a person at the mouse would
// and as the program itself moves its bars: a bar set to a position, a click
// on the plot, a click on a bar's arrow or track. Optionally mirrors every
// event onto the handlers on their own (support/HandlerHarness.h), so that
// the window's wiring can be checked display by display.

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
#include "support/HandlerHarness.h"
#include "ui/window/Form1.h"

namespace korbelin::test {

// The layout names of the displays, in the order of DisplayId.
inline constexpr std::array<const char*, 16> displayNames{
    "Text1", "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
    "Text9", "Text10", "Text11", "Text12", "Label5", "Label6", "Label9", "Label24"};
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

  // mirror: the handlers that every event is repeated on, or null.
  WindowDriver(Form1& form, std::uint32_t seed, HandlerHarness* mirror = nullptr)
      : form_(form), random_(seed), mirror_(mirror) {
    for (const BarRange& range : barRanges) {
      bars_[static_cast<std::size_t>(range.bar)] =
          form.findChild<QScrollBar*>(QLatin1String(range.name));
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

  const BarRange& randomBar() {
    return barRanges[static_cast<std::size_t>(below(static_cast<int>(barRanges.size())))];
  }

  std::string setRandomBar() {
    const BarRange& range = randomBar();
    const int span = range.maximum - range.minimum;
    int position = 0;
    if (below(8) == 0) {
      // One move in eight goes to an end of the range, or just beyond it.
      position = below(2) == 0 ? range.minimum - below(2) : range.maximum + below(2);
    } else if (range.bar == Bar::VScroll2) {
      // Buildings mostly low, as real ones are: a square law over the whole
      // range, which keeps the force sum (its cost grows with the height)
      // quick at every later event.
      const int step = below(span + 1);
      position = range.minimum + static_cast<int>(static_cast<long long>(step) * step / span);
    } else {
      position = range.minimum + below(span + 1);
    }
    bar(range.bar)->setValue(position);
    if (mirror_ != nullptr) {
      mirror_->setBar(range.bar, position);
    }
    return std::string(range.name) + " set to " + std::to_string(position);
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
    const BarRange& range = randomBar();
    const auto& [part, name] =
        parts[static_cast<std::size_t>(below(static_cast<int>(parts.size())))];
    QScrollBar* target = bar(range.bar);
    QTest::mouseClick(target, Qt::LeftButton, {}, pointOf(target, part));
    if (mirror_ != nullptr) {
      mirror_->setBar(range.bar, target->value());
    }
    return std::string("a click on the ") + name + " of " + range.name + ", now at " +
           std::to_string(target->value());
  }

  Form1& form_;
  std::mt19937 random_;
  HandlerHarness* mirror_;
  std::array<QScrollBar*, barRanges.size()> bars_{};
  QWidget* plot_ = nullptr;
  QLabel* image_ = nullptr;
};

}  // namespace korbelin::test
