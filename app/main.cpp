#include <QApplication>

#include "ui/window/Form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korbelin"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.korbelin.Korbelin"));
  korbelin::Form1 window;
  window.show();
  return QApplication::exec();
}
