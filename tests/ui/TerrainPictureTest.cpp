/*
 * Tests three ways of getting a terrain picture: the built-in one for a class, one decoded from
 * GIF bytes, and the loader, which takes a class's file from a directory or falls back to the
 * built-in one. The decoder tests feed in a real GIF and then damaged or foreign bytes, which must
 * give a null image. The loader tests write into a temporary directory made afresh for each test.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <unistd.h>

#include "ui/TerrainPicture.h"

namespace korbelin {
namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decode(const QByteArray& bytes) { return decodeTerrainPicture(bytes); }

// A GIF header and logical screen that announce width x height pixels, with
// one image descriptor of the same size and a few bytes of image data.
QByteArray gifAnnouncing(quint16 width, quint16 height) {
  QByteArray gif("GIF89a");
  // GIF stores numbers low byte first: 60000 is 0xEA60 and goes in as 0x60, then 0xEA.
  const auto le16 = [&gif](quint16 v) {
    gif.append(static_cast<char>(v & 0xFF));
    gif.append(static_cast<char>(v >> 8));
  };
  le16(width);
  le16(height);
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  gif.append("\x00\x00\x00", 3);                  // no colour table
  gif.append(',');                                 // image descriptor
  le16(0);
  le16(0);
  le16(width);
  le16(height);
  gif.append('\x00');
  gif.append("\x02\x02\x44\x01\x00;", 6);          // a scrap of LZW data, then the end
  return gif;
}

TEST(BuiltInTerrainPicture, IsAWideStripForEveryClass) {
  for (int n = 1; n <= 8; ++n) {
    const QImage picture = builtInTerrainPicture(n);
    ASSERT_FALSE(picture.isNull()) << n;
    EXPECT_GE(picture.width(), 2 * 361) << n;
    EXPECT_GE(picture.height(), 2 * 97) << n;
  }
  // The nearest numbers outside 1 to 8 give a null picture.
  EXPECT_TRUE(builtInTerrainPicture(0).isNull());
  EXPECT_TRUE(builtInTerrainPicture(9).isNull());
}

TEST(DecodeTerrainPicture, ReadsAGif) {
  const QImage picture = decode(fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif")));
  EXPECT_EQ(picture.size(), QSize(361, 97));
}

TEST(DecodeTerrainPicture, RefusesWhatIsNotAWholeGif) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  // An unopened file reads as empty, and the cut cases below would then pass without testing a
  // cut.
  ASSERT_FALSE(gif.isEmpty());
  QByteArray noise(4096, '\0');
  // The fixed seed gives the same bytes on every run.
  QRandomGenerator random(20261230);
  for (char& byte : noise) {
    byte = static_cast<char>(random.bounded(256));
  }
  QByteArray png;
  {
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    builtInTerrainPicture(1).save(&out, "PNG");
  }
  const std::pair<const char*, QByteArray> hostile[] = {
      {"empty", QByteArray()},
      {"header only", gif.left(13)},
      {"truncated", gif.left(gif.size() / 3)},
      {"cut before its trailer", gif.chopped(1)},
      {"random bytes behind a GIF header", QByteArray("GIF89a") + noise + ';'},
      {"random bytes", noise},
      {"a PNG", png},
      {"60000 x 60000 announced", gifAnnouncing(60000, 60000)},
      {"0 x 0 announced", gifAnnouncing(0, 0)},
  };
  for (const auto& [name, bytes] : hostile) {
    EXPECT_TRUE(decode(bytes).isNull()) << name;
  }
}

class LoadTerrainPicture : public testing::Test {
 protected:
  QString path(const char* name) const { return directory.filePath(QLatin1String(name)); }
  // A failed ASSERT leaves only this helper, so the calling test runs on.
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QImage load(int n) const { return loadTerrainPicture(n, QDir(directory.path())); }

  QTemporaryDir directory;
};

TEST_F(LoadTerrainPicture, TakesTheFileOfTheClassElseTheBuiltInPicture) {
  write("4.gif", fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/6.gif")));
  // The built-in pictures are at least 722 x 194, so this size shows that the file was used.
  EXPECT_EQ(load(4).size(), QSize(361, 97));
  EXPECT_EQ(load(5), builtInTerrainPicture(5));
}

TEST_F(LoadTerrainPicture, PassesOverADirectoryOrAnUnreadableFile) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("3.gif")));
  EXPECT_EQ(load(3), builtInTerrainPicture(3));

  write("6.gif", fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/6.gif")));
  QFile::setPermissions(path("6.gif"), QFileDevice::WriteOwner);
  // Root reads the file despite its permissions, so only this last check is skipped; the directory
  // case has already run.
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root, who may read any file";
  }
  EXPECT_EQ(load(6), builtInTerrainPicture(6));
}

}  // namespace
}  // namespace korbelin
