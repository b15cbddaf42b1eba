#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "support/DesktopFont.h"
#include "support/Pixels.h"
#include "support/WindowUser.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// Room around a text drawn with nothing to stop it, in pixels.
constexpr int room = 40;

// The part of an image inside the smallest rectangle that holds every pixel
// of an area unlike the same pixel of the bare image, without the text; a
// null image when there is none.
QImage ink(const QImage& image, const QImage& bare, QRect area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != bare.pixel(x, y)) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box.isNull() ? QImage() : image.copy(box);
}

// A label's paper, of a size.
QImage bare(const QLabel& label, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(label.palette().color(label.backgroundRole()));
  return image;
}

// The caption drawn as the label draws it, with room all round and no clip.
// Captions of several words may wrap inside the label; a number stands on
// one line.
QImage unclipped(const QLabel& label) {
  QImage image = bare(label, label.size() + QSize(2 * room, 2 * room));
  QPainter p(&image);
  p.setFont(label.font());
  p.setPen(label.palette().color(label.foregroundRole()));
  const bool wraps = label.wordWrap() && label.text().contains(QLatin1Char(' '));
  const int flags =
      static_cast<int>(label.alignment()) | Qt::TextDontClip | (wraps ? Qt::TextWordWrap : 0);
  p.drawText(QRect(QPoint(room, room), label.size()), flags, label.text());
  return image;
}

// Inside a box's frame, clear of the frame's rounded corners too.
QRect insideFrame(const QImage& box, QRgb paper) {
  return test::insideFrame(box, paper).adjusted(1, 1, -1, -1);
}

// A box's text as a painter writes it on the box's paper in the box's font
// and text colour, on one line with room all round, starting a fraction of
// a pixel in: nothing of the box's own drawing takes part.
QImage unclipped(const QLineEdit& box, QRgb paper, qreal phase) {
  const QFontMetrics metrics(box.font());
  QImage image(metrics.horizontalAdvance(box.text()) + 2 * room, metrics.height() + 2 * room,
               QImage::Format_RGB32);
  image.fill(paper);
  QPainter p(&image);
  p.setFont(box.font());
  p.setPen(box.palette().color(QPalette::Active, QPalette::Text));
  p.drawText(QPointF(room + phase, room + metrics.ascent()), box.text());
  return image;
}

// Checks that the text of every caption and box stands whole in the part of
// its control that no other control covers: the ink that the window shows
// there is the ink of the same text drawn with nothing to stop it. A
// control is checked again only when its text has changed.
class FitCheck {
 public:
  explicit FitCheck(Form1& form) : form_(form) {}

  void checkChanged(const std::string& when) {
    const QImage window = form_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QObject* child : form_.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control == nullptr || control->objectName() == QLatin1String("Image1")) {
        continue;
      }
      std::optional<QString> text;
      if (const auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
      } else if (const auto* box = qobject_cast<QLineEdit*>(control)) {
        text = box->text();
      }
      if (!text || checked_[control] == *text) {
        continue;
      }
      checked_[control] = *text;
      EXPECT_EQ(standing(window, *control), "")
          << control->objectName().toStdString() << " showing \"" << text->toStdString() << "\" "
          << when;
    }
  }

 private:
  // Empty when the control's text stands whole, else what is wrong.
  std::string standing(const QImage& window, const QWidget& control) const {
    QImage whole;  // the text's ink with nothing to stop it
    QImage blank;  // the control as it looks without its text
    QRect area;    // where the text may show, in the control
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
      const QImage drawn = unclipped(*label);
      whole = ink(drawn, bare(*label, drawn.size()), drawn.rect());
      blank = bare(*label, label->size());
      area = label->rect();
    } else {
      const auto& box = static_cast<const QLineEdit&>(control);
      const QImage own = window.copy(box.geometry());
      const QRgb paper = test::commonestColour(own);
      area = insideFrame(own, paper);
      blank = QImage(box.size(), QImage::Format_RGB32);
      blank.fill(paper);
      // The text may stand at any fraction of a pixel: whole at one of them.
      for (int sixtyFourths = 0; sixtyFourths < 64; ++sixtyFourths) {
        const QImage drawn = unclipped(box, paper, sixtyFourths / 64.0);
        QImage plain(drawn.size(), QImage::Format_RGB32);
        plain.fill(paper);
        whole = ink(drawn, plain, drawn.rect());
        if (whole == ink(shownOf(window, control, blank), blank, area)) {
          break;
        }
      }
    }
    const QImage visible = ink(shownOf(window, control, blank), blank, area);
    if (whole.isNull() && visible.isNull()) {
      return "";
    }
    if (visible.size() != whole.size()) {
      return "its ink is " + size(visible) + " in the window, " + size(whole) + " whole";
    }
    return visible == whole ? "" : "its ink differs from the whole text's";
  }

  // What the window shows of a control, with the parts that other controls
  // cover counted as bare.
  QImage shownOf(const QImage& window, const QWidget& control, const QImage& blank) const {
    QImage shown = window.copy(control.geometry());
    bool above = false;
    for (QObject* child : form_.children()) {
      const auto* other = qobject_cast<QWidget*>(child);
      if (other == &control) {
        above = true;
      } else if (above && other != nullptr && other->isVisible()) {
        const QRect covered =
            other->geometry().intersected(control.geometry()).translated(-control.pos());
        if (!covered.isEmpty()) {
          QPainter(&shown).drawImage(covered.topLeft(), blank.copy(covered));
        }
      }
    }
    return shown;
  }

  static std::string size(const QImage& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
  }

  Form1& form_;
  std::map<const QWidget*, QString> checked_;
};

struct Desktop {
  const char* name;
  const char* family;  // none: the font the application starts with
  int points;
};

class FontFit : public testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    if (GetParam().family != nullptr) {
      desktop = std::make_unique<test::DesktopFont>(GetParam().family, GetParam().points);
    }
    form = std::make_unique<Form1>();
    user = std::make_unique<test::WindowUser>(*form);
    ASSERT_TRUE(user->open());
  }

  QScrollBar* bar(const char* name) const {
    return form->findChild<QScrollBar*>(QLatin1String(name));
  }
  std::string caption(const char* name) const {
    return form->findChild<QLabel*>(QLatin1String(name))->text().toStdString();
  }
  void tabTo(const char* name) {
    ASSERT_TRUE(user->tabTo(bar(name))) << "focus on " << test::WindowUser::focused();
  }

  std::unique_ptr<test::DesktopFont> desktop;
  std::unique_ptr<Form1> form;
  std::unique_ptr<test::WindowUser> user;
};

// Every caption; the layer heights of all eight classes; all thirteen
// Beaufort captions, with the velocity table, the velocity and the forces
// at every whole m/s; the longest numbers of the building and the scale.
TEST_P(FontFit, EveryCaptionAndValueStandsWholeInItsBox) {
  FitCheck fit(*form);
  fit.checkChanged("at start");

  tabTo("HScroll1");
  user->press(Qt::Key_Home);
  fit.checkChanged("in class 1");
  for (int n = 2; n <= 8; ++n) {
    user->press(Qt::Key_Right);
    fit.checkChanged("in class " + std::to_string(n));
  }

  tabTo("HScroll2");
  user->press(Qt::Key_Home);
  std::set<std::string> beaufort{caption("Label24")};
  fit.checkChanged("at 0 m/s");
  for (int v = 1; v <= 60; ++v) {
    user->press(Qt::Key_PageDown);
    beaufort.insert(caption("Label24"));
    fit.checkChanged("at " + std::to_string(v) + " m/s");
  }
  user->press(Qt::Key_Left);
  fit.checkChanged("at 59.95 m/s");
  EXPECT_EQ(beaufort,
            (std::set<std::string>{"0 calm", "1 light air", "2 light breeze", "3 gentle breeze",
                                   "4 moderate breeze", "5 fresh breeze", "6 strong breeze",
                                   "7 moderate gale", "8 fresh gale", "9 strong gale",
                                   "10 whole gale", "11 storm", "12 hurricane"}));

  // A building 1000 m high and 100 m wide carries the largest forces.
  tabTo("VScroll2");
  user->press(Qt::Key_Home);
  fit.checkChanged("with a 1000 m building");
  user->press(Qt::Key_Down);
  fit.checkChanged("with a 999.9 m building");
  tabTo("HScroll3");
  user->press(Qt::Key_End);
  fit.checkChanged("100 m wide");
  user->press(Qt::Key_Left);
  fit.checkChanged("99.9 m wide");
  tabTo("VScroll1");
  user->press(Qt::Key_End);
  fit.checkChanged("at scale 20");
  user->press(Qt::Key_Home);
  fit.checkChanged("at scale 1");
}

// The sweep above visits the longest numbers of each box, not every number:
// in the window's face every digit takes the same width, so a longer number
// never fits where a shorter one of the same form does not.
TEST_P(FontFit, EveryDigitTakesTheSameWidth) {
  const QFontMetricsF metrics(form->findChild<QLineEdit*>(QStringLiteral("Text2"))->font());
  for (char digit = '1'; digit <= '9'; ++digit) {
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(digit)),
              metrics.horizontalAdvance(QLatin1Char('0')))
        << digit;
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, FontFit,
                         testing::Values(Desktop{"AsStarted", nullptr, 0},
                                         Desktop{"Cantarell11", "Cantarell", 11},
                                         Desktop{"Sans16", "DejaVu Sans", 16}),
                         [](const testing::TestParamInfo<Desktop>& desktop) {
                           return std::string(desktop.param.name);
                         });

}  // namespace
}  // namespace korbelin
