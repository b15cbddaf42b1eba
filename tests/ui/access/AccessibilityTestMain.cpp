// The accessibility tests run on the platform they are given, which is
// normally X with the accessibility bus (in_screen_reader_session.sh): there
// Qt's bridge is active and raises what readers hear.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QStyle>
#include <cstdio>

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The bridge turns active once it has found the accessibility bus.
  const QDeadlineTimer deadline(5000);
  while (QGuiApplication::platformName() == QLatin1String("xcb") && !QAccessible::isActive() &&
         !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  std::printf("platform %s, style %s, font %s, accessibility %s\n",
              qPrintable(QGuiApplication::platformName()),
              qPrintable(QApplication::style()->name()), qPrintable(QApplication::font().family()),
              QAccessible::isActive() ? "active" : "off");
  return RUN_ALL_TESTS();
}
