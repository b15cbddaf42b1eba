#pragma once

#include <QScrollBar>

namespace korbelin {

// A scroll bar whose change counts once it is complete (nothing while the
// thumb is dragged), whose track pages by the large change in every style,
// and which may run reversed: the maximum at the top of a vertical bar, with
// the lower arrow, the track below the thumb, the Down key and the wheel
// turned down all lowering the position. value() is always the position.
class ScrollBar final : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  void setReversed(bool reversed);
  [[nodiscard]] bool isReversed() const { return reversed; }

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void reverseAction(int action);

  bool reversed = false;
};

}  // namespace korbelin
