#pragma once

// The screens of a platform, by their device pixel ratio.

#include <QGuiApplication>
#include <QScreen>

namespace korbelin::test {

// A screen of the given device pixel ratio, if the platform has one.
inline QScreen* screenOfRatio(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio) {
      return screen;
    }
  }
  return nullptr;
}

}  // namespace korbelin::test
