/*
 * Starts Qt only once a display has answered or the judgement is left to Qt, then runs the one
 * window until the event loop ends.
 */
#include <QApplication>
#include <cstdio>

#include "app/DisplayReachable.h"
#include "ui/window/Form1.h"

int main(int argc, char* argv[]) {
  // Qt aborts when it finds no display; this says so plainly first.
  if (!korbelin::displayReachable()) {
    std::fputs(
        "korbelin: no display to open the window on: DISPLAY or WAYLAND_DISPLAY is unset or "
        "unreachable\n",
        stderr);
    // Returns before QApplication is constructed, as that is where Qt would abort.
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korbelin"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.korbelin.Korbelin"));
  korbelin::Form1::adoptWindowFont();
  korbelin::Form1 window;
  window.show();
  return QApplication::exec();
}
