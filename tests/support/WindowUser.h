#pragma once

// The window as a user meets it: shown and active, driven by keys and mouse
// clicks that go through the window as the desktop delivers them, so that
// the focus, Tab and the controls' own event handling are all exercised.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>

namespace korbelin::test {

class WindowUser {
 public:
  explicit WindowUser(QWidget& window) : window_(window) {}

  // Shows the window and waits until it is active; false if it never is.
  [[nodiscard]] bool open() {
    window_.show();
    return QTest::qWaitForWindowActive(&window_);
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window_.windowHandle(), key, modifiers);
  }
  void press(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
      press(key);
    }
  }

  // A click of the left button at a point of a control.
  void click(const QWidget& control, QPoint at) {
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, control.mapTo(&window_, at));
  }

  // Presses Tab until the control has the focus, at most `most` times;
  // whether it has it.
  bool tabTo(const QWidget* control, int most = 8) {
    for (int i = 0; i < most && QApplication::focusWidget() != control; ++i) {
      press(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == control;
  }

  // The layout name of the control with the focus, for messages.
  [[nodiscard]] static std::string focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget == nullptr ? "nothing" : widget->objectName().toStdString();
  }

 private:
  QWidget& window_;
};

}  // namespace korbelin::test
