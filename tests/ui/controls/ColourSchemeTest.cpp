#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <memory>

#include "support/DarkScheme.h"
#include "support/Pixels.h"
#include "support/WindowUser.h"
#include "ui/controls/Contrast.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                 "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

// The colour that most pixels of an image have.
QColor commonest(const QImage& image) { return QColor(test::commonestColour(image)); }

QColor paperOf(QWidget& control) {
  return commonest(control.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The pixel of a control's text that stands out most from its paper: where
// a stroke covers a whole pixel, the colour the text is written in.
QColor inkOf(QWidget& control) {
  const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor paper = commonest(image);
  QColor ink = paper;
  for (int y = 3; y < image.height() - 3; ++y) {  // inside the frame
    for (int x = 3; x < image.width() - 3; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (contrastRatio(pixel, paper) > contrastRatio(ink, paper)) {
        ink = pixel;
      }
    }
  }
  return ink;
}

// Whether a text's strongest pixel is written in a colour: as near to it as
// the smoothing of the strokes lets it come.
bool alike(const QColor& ink, const QColor& colour) { return contrastRatio(ink, colour) <= 1.25; }

// The boxes follow a switch of colour scheme as the labels do, and back;
// the plot keeps its white paper.
TEST(ColourScheme, BoxesAndLabelsFollowASwitchToADarkSchemeAndBack) {
  const QPalette before = QApplication::palette();
  Form1 form;
  test::WindowUser user(form);
  ASSERT_TRUE(user.open());
  const QColor paperAtStart = paperOf(*form.findChild<QLineEdit*>(QStringLiteral("Text2")));

  for (const QPalette& scheme : {test::darkScheme(), before}) {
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
      // Disabled, yet written as an enabled box writes: in the text colour.
      const QColor ink = inkOf(*box);
      EXPECT_TRUE(alike(ink, text)) << name << " written in " << ink.name().toStdString()
                                    << ", not " << text.name().toStdString();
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
