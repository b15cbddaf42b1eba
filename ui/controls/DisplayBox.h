#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <utility>

namespace korbelin {

// A text box that only shows what the program writes: disabled, so that it
// takes neither the focus nor typing, yet as legible as an enabled box. Its
// disabled text and paper are the active ones of the palette it inherits,
// and follow every change of that palette, as to a dark colour scheme. The
// desktop's style draws its panel; the text stands inside the panel's frame
// with a two-pixel margin, whatever padding the style would give a text
// field, so that the numbers fit the boxes laid out for them in every style.
//
// For readers it carries the captions beside it that label it, and whether
// a change of its number is told wherever the reader's focus is (the
// force).
class DisplayBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit DisplayBox(QWidget* parent = nullptr);

  // Shows a number as the program writes it: nothing when it is the number
  // shown. While it is written, isBeingWritten(): readers are told of the
  // change once the moves settle, not of each edit Qt's line edit makes.
  void display(const QString& number);
  [[nodiscard]] bool isBeingWritten() const { return beingWritten_; }

  void setLabels(QList<QPointer<QLabel>> captions) { labels_ = std::move(captions); }
  [[nodiscard]] const QList<QPointer<QLabel>>& labels() const { return labels_; }
  void setAnnounced(bool announced) { announced_ = announced; }
  [[nodiscard]] bool isAnnounced() const { return announced_; }

  // Where the text stands inside the box, in the box's own coordinates.
  [[nodiscard]] QRect textRect() const;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void followPalette();

  QList<QPointer<QLabel>> labels_;
  bool announced_ = false;
  bool beingWritten_ = false;
};

}  // namespace korbelin
