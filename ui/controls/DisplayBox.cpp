#include "ui/controls/DisplayBox.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace korbelin {

DisplayBox::DisplayBox(QWidget* parent) : QLineEdit(parent) {
  setEnabled(false);
  followPalette();
}

// The palette that the box would have of its own, from its parent or the
// application, with the disabled text and paper made the active ones.
void DisplayBox::followPalette() {
  QPalette palette =
      parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   palette.color(QPalette::Active, QPalette::Text));
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Base));
  setPalette(palette);  // raises no further change once it is what it was
}

void DisplayBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    followPalette();
  }
}

void DisplayBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  panel.state |= QStyle::State_Enabled;  // drawn as an enabled box, in its colours
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
  p.drawText(textRect(), static_cast<int>(alignment()), text());
}

void DisplayBox::display(const QString& number) {
  if (number == text()) {
    return;
  }
  beingWritten_ = true;
  setText(number);
  beingWritten_ = false;
}

QRect DisplayBox::textRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  constexpr int margin = 2;
  const int frame = panel.lineWidth;
  return rect().adjusted(frame + margin, frame, -(frame + margin), -frame);
}

}  // namespace korbelin
