#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>

#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// The shared libraries this process has mapped so far.
QByteArray mappedLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(WindowIcon, IsThe64PixelRenderPixelForPixel) {
  const Form1 form;
  const QImage shown = form.windowIcon().pixmap(QSize(64, 64)).toImage();
  const QImage render(QStringLiteral(KORBELIN_TEST_ICON));
  ASSERT_FALSE(render.isNull());
  // Compared as the screen takes them, with the alpha multiplied in.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            render.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Building the window, icon and terrain picture included, decodes no image
// file: no image-format plugin is loaded for it.
TEST(WindowIcon, StartUpLoadsNoImagePlugin) {
  if (mappedLibraries().contains("/imageformats/")) {
    GTEST_SKIP() << "an earlier test in this process loaded an image plugin";
  }
  const Form1 form;
  EXPECT_FALSE(mappedLibraries().contains("/imageformats/"));
}

}  // namespace
}  // namespace korbelin
