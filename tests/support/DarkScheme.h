#pragma once

#include <QColor>
#include <QPalette>
#include <utility>

namespace korbelin::test {

// A dark colour scheme as a desktop switches to it while the program runs:
// every role set, the shades of the bevels from the buttons' colour, and a
// dark blue highlight that hardly stands out from the window.
inline QPalette darkScheme() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x30, 0x30, 0x30));
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::Base, QColor(0x1E, 0x1E, 0x1E)},
      {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::Highlight, QColor(0x15, 0x53, 0x9E)},
      {QPalette::HighlightedText, Qt::white},
  };
  for (const auto& [role, colour] : roles) {
    dark.setColor(role, colour);
  }
  return dark;
}

}  // namespace korbelin::test
