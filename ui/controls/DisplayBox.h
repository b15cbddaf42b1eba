#pragma once

#include <QLineEdit>

namespace korbelin {

// A text box that only shows what the program writes: disabled, so that it
// takes neither the focus nor typing, yet as legible as an enabled box. Its
// disabled text and paper are the active ones of the palette it inherits,
// and follow every change of that palette, as to a dark colour scheme. The
// desktop's style draws its panel; the text stands inside the panel's frame
// with a two-pixel margin, whatever padding the style would give a text
// field, so that the numbers fit the boxes laid out for them in every style.
// Without a meta-object of its own it stays a QLineEdit to everything that
// asks, the accessibility layer included.
class DisplayBox final : public QLineEdit {
 public:
  explicit DisplayBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void followPalette();
};

}  // namespace korbelin
