#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <map>
#include <memory>

#include "support/WindowUser.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                 "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

// A dark colour scheme as a desktop switches to it.
QPalette darkScheme() {
  QPalette dark;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, QColor(0x30, 0x30, 0x30)},
      {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::Base, QColor(0x1E, 0x1E, 0x1E)},
      {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::Button, QColor(0x35, 0x35, 0x35)},
      {QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE)},
      {QPalette::Highlight, QColor(0x35, 0x84, 0xE4)},
      {QPalette::HighlightedText, Qt::white},
  };
  for (const auto& [role, colour] : roles) {
    dark.setColor(role, colour);
  }
  return dark;
}

// The colour that most pixels of an image have.
QColor commonest(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  auto most = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    most = it->second > most->second ? it : most;
  }
  return QColor::fromRgb(most->first);
}

QColor paperOf(QWidget& control) {
  return commonest(control.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The boxes follow a switch of colour scheme as the labels do, and back;
// the plot keeps its white paper.
TEST(ColourScheme, BoxesAndLabelsFollowASwitchToADarkSchemeAndBack) {
  const QPalette before = QApplication::palette();
  Form1 form;
  test::WindowUser user(form);
  ASSERT_TRUE(user.open());
  const QColor paperAtStart = paperOf(*form.findChild<QLineEdit*>(QStringLiteral("Text2")));

  for (const QPalette& scheme : {darkScheme(), before}) {
    QApplication::setPalette(scheme);
    // The window learns of the switch through its event loop.
    QCoreApplication::processEvents();
    const QColor text = scheme.color(QPalette::Active, QPalette::Text);
    for (const char* name : boxes) {
      auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
      ASSERT_NE(box, nullptr) << name;
      // The paper of a field that takes typing, in this scheme and style.
      QLineEdit field;
      field.resize(box->size());
      EXPECT_EQ(paperOf(*box), paperOf(field)) << name;
      // Disabled, yet written as an enabled box writes.
      EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Text), text) << name;
    }
    for (const char* name : {"Label2", "Label5", "Label22"}) {
      EXPECT_EQ(paperOf(*form.findChild<QLabel*>(QLatin1String(name))),
                scheme.color(QPalette::Active, QPalette::Window))
          << name;
    }
    EXPECT_EQ(paperOf(*form.findChild<QWidget*>(QStringLiteral("Picture1"))), QColor(Qt::white));
  }
  EXPECT_EQ(paperOf(*form.findChild<QLineEdit*>(QStringLiteral("Text2"))), paperAtStart);
}

}  // namespace
}  // namespace korbelin
