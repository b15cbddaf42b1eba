#pragma once

#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <utility>

#include "ui/handlers/ScrollBars.h"

namespace korbelin {

// A scroll bar whose change counts once it is complete (nothing while the
// thumb is dragged), whose track pages by the large change in every style,
// and which may run reversed: the maximum at the top of a vertical bar, with
// the lower arrow, the track below the thumb, the Down key and the wheel
// turned down all lowering the position. value() is always the position.
//
// It takes the focus by Tab and by a click, and shows it with a frame that
// stands out by at least 3:1 in every colour scheme. Its thumb stands out
// from its track by as much, as the style draws it or with an outline. The
// keys act as the drawn bar does: Right and Down as the right or lower
// arrow, Left and Up as the left or upper one, Page Down and Page Up as the
// track after and before the thumb, Home and End to the left or top end and
// to the right or bottom end. Where the desktop's style draws scroll bars
// without arrow buttons, the bar is drawn in a style that has them.
//
// It knows the quantity it sets, for readers: its positions per unit of that
// quantity (the velocity bar's 410 is 20.5) and the unit, and the controls
// that show the results it drives (the Beaufort caption of the velocity).
class ScrollBar final : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The range, steps and laid-out position of the bar, and the quantity it
  // sets in unit.
  void setQuantity(const BarRange& range, const QString& unit);
  [[nodiscard]] double positionsPerUnit() const { return positionsPerUnit_; }
  [[nodiscard]] const QString& unit() const { return unit_; }
  void setResults(QList<QPointer<QWidget>> results) { results_ = std::move(results); }
  [[nodiscard]] const QList<QPointer<QWidget>>& results() const { return results_; }

  void setReversed(bool reversed);
  [[nodiscard]] bool isReversed() const { return reversed; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void reverseAction(int action);
  [[nodiscard]] QRect shownRect() const;

  bool reversed = false;
  double positionsPerUnit_ = 1.0;
  QString unit_;
  QList<QPointer<QWidget>> results_;
};

}  // namespace korbelin
