/*
 * Checks a constructed window's title, reporting through the exit code.
 */
#include <QApplication>

#include "ui/window/Form1.h"

int main(int argc, char* argv[]) {
  // Must exist before any widget.
  QApplication app(argc, argv);
  const korbelin::Form1 window;
  return window.windowTitle() == QStringLiteral("Korbelin") ? 0 : 1;
}
