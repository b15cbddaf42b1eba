#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <memory>

#include "support/DesktopFont.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// The font header of a face: the same bytes mean the same font file.
QByteArray headerOf(const QFont& font) { return QRawFont::fromFont(font).fontTable("head"); }

QByteArray carriedHeader(const char* file) {
  QFile face(QStringLiteral(":/korbelin/fonts/") + QLatin1String(file));
  EXPECT_TRUE(face.open(QIODevice::ReadOnly)) << file;
  return QRawFont(face.readAll(), 12).fontTable("head");
}

struct Desktop {
  const char* name;
  const char* family;
  int points;
};

// The fonts that desktops commonly give applications; where a family is not
// installed, the nearest installed one stands in at that size.
constexpr Desktop desktops[] = {
    {"GNOME's Cantarell 11", "Cantarell", 11},
    {"KDE's Noto Sans 10", "Noto Sans", 10},
    {"a large 16-point serif", "DejaVu Serif", 16},
};

TEST(WindowFont, EveryCaptionAndDisplayUsesTheCarriedFace) {
  const QByteArray regular = carriedHeader("LiberationSans-Regular.ttf");
  const QByteArray bold = carriedHeader("LiberationSans-Bold.ttf");
  ASSERT_FALSE(regular.isEmpty());
  ASSERT_NE(regular, bold);
  for (const Desktop& desktop : desktops) {
    SCOPED_TRACE(desktop.name);
    const test::DesktopFont set(desktop.family, desktop.points);
    const Form1 form;
    const std::pair<const char*, const QByteArray*> expected[] = {
        {"Label22", &regular}, {"Label5", &regular}, {"Text2", &regular}, {"Text11", &regular},
        {"Label2", &bold},     {"Label24", &bold},   {"Label18", &bold},
    };
    for (const auto& [name, header] : expected) {
      const auto* control = form.findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(headerOf(control->font()), *header) << name;
    }
    // Sized in pixels: the same whatever the desktop's size.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label22"))->font().pixelSize(), 11);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label2"))->font().pixelSize(), 18);
  }
}

// Captions, displays and the plot's texts alike: the window looks the same
// whatever font the desktop gives the application.
TEST(WindowFont, TheWindowLooksTheSameWhateverTheDesktopFont) {
  const QImage asStarted = Form1().grab().toImage();
  for (const Desktop& desktop : desktops) {
    const test::DesktopFont set(desktop.family, desktop.points);
    EXPECT_EQ(Form1().grab().toImage(), asStarted) << desktop.name;
  }
}

}  // namespace
}  // namespace korbelin
