#pragma once

#include <QApplication>
#include <QFont>

namespace korbelin::test {

// The application's font as a desktop sets it, for the life of one test.
class DesktopFont {
 public:
  DesktopFont(const char* family, int points) : previous(QApplication::font()) {
    QFont font{QLatin1String(family)};
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(previous); }
  DesktopFont(const DesktopFont&) = delete;
  DesktopFont& operator=(const DesktopFont&) = delete;

 private:
  QFont previous;
};

}  // namespace korbelin::test
