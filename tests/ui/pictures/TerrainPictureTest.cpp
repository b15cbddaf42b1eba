#include <gtest/gtest.h>

#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <string>
#include <utility>

#include "support/ProcessMemory.h"
#include "ui/pictures/TerrainPicture.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decode(const QByteArray& bytes) { return decodeTerrainPicture(bytes); }

QByteArray randomBytes(quint32 seed) {
  QByteArray noise(4096, '\0');
  QRandomGenerator random(seed);
  for (char& byte : noise) {
    byte = static_cast<char>(random.bounded(256));
  }
  return noise;
}

// A GIF header and logical screen that announce width x height pixels, with
// one image descriptor of the same size and a few bytes of image data.
QByteArray gifAnnouncing(quint16 width, quint16 height) {
  QByteArray gif("GIF89a");
  const auto le16 = [&gif](quint16 v) {
    gif.append(static_cast<char>(v & 0xFF));
    gif.append(static_cast<char>(v >> 8));
  };
  le16(width);
  le16(height);
  gif.append("\x00\x00\x00", 3);  // no colour table
  gif.append(',');                // image descriptor
  le16(0);
  le16(0);
  le16(width);
  le16(height);
  gif.append('\x00');
  gif.append("\x02\x02\x44\x01\x00;", 6);  // a scrap of LZW data, then the end
  return gif;
}

// A built-in picture in another format.
QByteArray encoded(const char* format) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  builtInTerrainPicture(1).save(&out, format);
  return bytes;
}

TEST(BuiltInTerrainPicture, IsAWideStripForEveryClass) {
  for (int n = 1; n <= 8; ++n) {
    const QImage picture = builtInTerrainPicture(n);
    ASSERT_FALSE(picture.isNull()) << n;
    EXPECT_GE(picture.width(), 2 * 361) << n;
    EXPECT_GE(picture.height(), 2 * 97) << n;
  }
  EXPECT_TRUE(builtInTerrainPicture(0).isNull());
  EXPECT_TRUE(builtInTerrainPicture(9).isNull());
}

TEST(DecodeTerrainPicture, ReadsAGif) {
  const QImage picture = decode(fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif")));
  EXPECT_EQ(picture.size(), QSize(361, 97));
}

TEST(DecodeTerrainPicture, RefusesWhatIsNotAWholeGif) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  ASSERT_FALSE(gif.isEmpty());
  const QByteArray noise = randomBytes(20261230);
  const QByteArray png = encoded("PNG");
  const QByteArray jpeg = encoded("JPEG");
  ASSERT_FALSE(png.isEmpty());
  ASSERT_FALSE(jpeg.isEmpty());
  const std::pair<const char*, QByteArray> hostile[] = {
      {"empty", QByteArray()},
      {"header only", gif.left(13)},
      {"truncated", gif.left(gif.size() / 3)},
      {"cut before the end of its image data", gif.chopped(2)},
      {"a trailer and no image", gif.left(13) + ';'},
      {"random bytes behind a GIF header", QByteArray("GIF89a") + noise + ';'},
      {"random bytes", noise},
      {"a PNG", png},
      {"a JPEG", jpeg},
      {"60000 x 60000 announced", gifAnnouncing(60000, 60000)},
      {"8193 x 8193 announced, just beyond the memory bound", gifAnnouncing(8193, 8193)},
      {"0 x 0 announced", gifAnnouncing(0, 0)},
  };
  for (const auto& [name, bytes] : hostile) {
    EXPECT_TRUE(decode(bytes).isNull()) << name;
  }
}

// A GIF whose first frame is whole shows, whatever follows that frame.
TEST(DecodeTerrainPicture, ReadsEveryGifWhoseFirstFrameIsWhole) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  const QImage whole = decode(gif);
  ASSERT_EQ(whole.size(), QSize(361, 97));
  const std::pair<const char*, QByteArray> readable[] = {
      {"a newline after its trailer", gif + '\n'},
      {"zero padding after its trailer", gif + QByteArray(1000, '\0')},
      {"no trailer", gif.chopped(1)},
      {"the start of a second image instead of a trailer", gif.chopped(1) + ",\0\0\0"},
  };
  for (const auto& [name, bytes] : readable) {
    EXPECT_EQ(decode(bytes), whole) << name;
  }
}

TEST(DecodeTerrainPicture, ReadsAPictureLargerThan4096SquareWithinTheMemoryBound) {
  const QImage large =
      decode(fileBytes(QStringLiteral(KORBELIN_TEST_DATA "/two-colours-4100x4200.gif")));
  ASSERT_EQ(large.size(), QSize(4100, 4200));
  EXPECT_EQ(large.pixelColor(4099, 0), QColor(0x20, 0x60, 0xA0));
  EXPECT_EQ(large.pixelColor(0, 4199), QColor(0x40, 0xA0, 0x40));
}

// The memory bound holds for the one read; the image reader's limit for the
// rest of the program is left as it was.
TEST(DecodeTerrainPicture, LeavesTheReadersAllocationLimitAsItWas) {
  const int before = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(17);
  EXPECT_FALSE(
      decode(fileBytes(QStringLiteral(KORBELIN_TEST_DATA "/two-colours-4100x4200.gif"))).isNull());
  EXPECT_EQ(QImageReader::allocationLimit(), 17);
  QImageReader::setAllocationLimit(before);
}

class LoadTerrainPicture : public testing::Test {
 protected:
  QString path(const char* name) const { return directory.filePath(QLatin1String(name)); }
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
  EXPECT_EQ(load(4).size(), QSize(361, 97));
  EXPECT_EQ(load(5), builtInTerrainPicture(5));
}

TEST_F(LoadTerrainPicture, PassesOverADirectoryOrAnUnreadableFile) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("3.gif")));
  EXPECT_EQ(load(3), builtInTerrainPicture(3));

  write("6.gif", fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/6.gif")));
  QFile::setPermissions(path("6.gif"), QFileDevice::WriteOwner);
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root, who may read any file";
  }
  EXPECT_EQ(load(6), builtInTerrainPicture(6));
}

// The window started in a working directory of the test's own.
class PictureWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
  }
  void TearDown() override { QDir::setCurrent(previous); }
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(directory.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
  static QImage shown(const Form1& form) {
    return rgb(form.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage());
  }
  static std::string text(const Form1& form, const char* name) {
    return form.findChild<QLineEdit*>(QLatin1String(name))->text().toStdString();
  }

  QTemporaryDir directory;
  QString previous;
};

TEST_F(PictureWindowTest, ShowsTheFileOfTheClassFromTheWorkingDirectory) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/8.gif"));
  write(QStringLiteral("3.gif"), gif);
  write(QStringLiteral("1.gif"), gif);

  Form1 form;
  const QImage fromFile = rgb(QImage::fromData(gif, "GIF"));
  EXPECT_EQ(shown(form), fromFile);
  auto* roughness = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
  roughness->setValue(2);  // no 2.gif
  EXPECT_EQ(shown(form), rgb(builtInTerrainPicture(2)));
  roughness->setValue(1);
  EXPECT_EQ(shown(form), fromFile);
}

TEST_F(PictureWindowTest, ShowsEveryFileWhoseFirstFrameIsWhole) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  const std::pair<const char*, QByteArray> readable[] = {
      {"a newline after its trailer", gif + '\n'},
      {"no trailer", gif.chopped(1)},
      {"4100 x 4200 pixels",
       fileBytes(QStringLiteral(KORBELIN_TEST_DATA "/two-colours-4100x4200.gif"))},
  };
  for (const auto& [name, bytes] : readable) {
    write(QStringLiteral("3.gif"), bytes);
    const Form1 form;
    const QImage expected = rgb(decodeTerrainPicture(bytes));
    ASSERT_FALSE(expected.isNull()) << name;
    EXPECT_EQ(shown(form), expected) << name;
  }
}

// A hostile picture file of the start-up class, 3: the built-in picture
// shows, and the program works on.
TEST_F(PictureWindowTest, ShowsTheBuiltInPictureForAHostileFileAndWorksOn) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  ASSERT_FALSE(gif.isEmpty());
  const QByteArray noise = randomBytes(20261231);
  const QByteArray jpeg = encoded("JPEG");
  ASSERT_FALSE(jpeg.isEmpty());
  const std::pair<const char*, QByteArray> hostile[] = {
      {"an empty file", QByteArray()},
      {"a truncated GIF", gif.left(gif.size() / 2)},
      {"random bytes", noise},
      {"a PNG", encoded("PNG")},
      {"a JPEG", jpeg},
      {"a GIF announcing 60000 x 60000 pixels", gifAnnouncing(60000, 60000)},
  };
  const QString name = directory.filePath(QStringLiteral("3.gif"));
  const QImage builtIn = rgb(builtInTerrainPicture(3));
  // Far below the 13 GiB that 60000 x 60000 pixels would take, and well
  // above what a window costs (some 7 MiB, the first time).
  constexpr long long memoryBound = 32LL * 1024 * 1024;

  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    const bool peakKnown = test::resetPeakResident();
    const long long before = test::residentBytes();
    {
      Form1 form;
      EXPECT_EQ(shown(form), builtIn);
      EXPECT_EQ(text(form, "Text11"), "30192");
      auto* height = form.findChild<QScrollBar*>(QStringLiteral("VScroll2"));
      height->setValue(29);
      EXPECT_EQ(text(form, "Text11"), "6302");
      EXPECT_EQ(text(form, "Text12"), "643");
      // The class changes away and back, reading the file once more.
      auto* roughness = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
      roughness->setValue(4);
      roughness->setValue(3);
      EXPECT_EQ(shown(form), builtIn);
      EXPECT_EQ(text(form, "Text12"), "643");
    }
    const long long grown =
        (peakKnown ? test::peakResidentBytes() : test::residentBytes()) - before;
    if (!test::underAddressSanitizer) {
      EXPECT_LT(grown, memoryBound) << "resident memory grew by " << grown << " bytes";
    }
  };

  for (const auto& [what, bytes] : hostile) {
    write(QStringLiteral("3.gif"), bytes);
    check(what);
  }
  ASSERT_TRUE(QFile::remove(name));
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("3.gif")));
  check("a directory");
}

}  // namespace
}  // namespace korbelin
