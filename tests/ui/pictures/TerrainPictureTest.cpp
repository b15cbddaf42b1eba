#include <gtest/gtest.h>

#include <unistd.h>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/ProcessMemory.h"
#include "ui/pictures/TerrainPicture.h"
#include "ui/window/Form1.h"

namespace korbelin {
namespace {

// The picture box at pixel ratio 1.
const QSize box(361, 97);

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(quint32 seed) {
  QByteArray noise(4096, '\0');
  QRandomGenerator random(seed);
  for (char& byte : noise) {
    byte = static_cast<char>(random.bounded(256));
  }
  return noise;
}

// GIF written byte by byte.

void le16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}

// A colour table padded to a power of two, and its size bits for a flags
// byte.
std::pair<QByteArray, int> colourTable(const std::vector<QRgb>& colours) {
  int bits = 0;
  while ((2 << bits) < static_cast<int>(colours.size())) {
    ++bits;
  }
  QByteArray table;
  for (int i = 0; i < (2 << bits); ++i) {
    const QRgb c = i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : 0;
    table.append(static_cast<char>(qRed(c)));
    table.append(static_cast<char>(qGreen(c)));
    table.append(static_cast<char>(qBlue(c)));
  }
  return {table, bits};
}

// The header and logical screen, with a global colour table if colours are
// given.
QByteArray screen(int width, int height, const std::vector<QRgb>& colours, int background = 0) {
  QByteArray gif("GIF89a");
  le16(gif, width);
  le16(gif, height);
  if (colours.empty()) {
    gif.append('\x00');
  } else {
    const auto [table, bits] = colourTable(colours);
    gif.append(static_cast<char>(0x80 | (bits << 4) | bits));
    gif.append(static_cast<char>(background));
    gif.append('\x00');
    return gif + table;
  }
  gif.append(static_cast<char>(background));
  gif.append('\x00');
  return gif;
}

// Data in sub-blocks of up to 255 bytes, ended by an empty one.
QByteArray subBlocks(const QByteArray& data) {
  QByteArray blocks;
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray chunk = data.mid(at, 255);
    blocks.append(static_cast<char>(chunk.size()));
    blocks.append(chunk);
  }
  blocks.append('\x00');
  return blocks;
}

// An image: descriptor, local colour table if colours are given, the LZW
// minimum code size, then the data in sub-blocks.
QByteArray image(QRect place, int codeSize, const QByteArray& lzw,
                 const std::vector<QRgb>& local = {}, bool interlaced = false) {
  QByteArray block(",");
  le16(block, place.x());
  le16(block, place.y());
  le16(block, place.width());
  le16(block, place.height());
  int flags = interlaced ? 0x40 : 0;
  QByteArray table;
  if (!local.empty()) {
    int bits = 0;
    std::tie(table, bits) = colourTable(local);
    flags |= 0x80 | bits;
  }
  block.append(static_cast<char>(flags));
  block.append(table);
  block.append(static_cast<char>(codeSize));
  return block + subBlocks(lzw);
}

// LZW codes, packed from the lowest bit up.
class CodeWriter {
 public:
  void put(int code, int width) {
    bits |= static_cast<quint32>(code) << count;
    count += width;
    while (count >= 8) {
      bytes.append(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  }
  QByteArray finish() {
    if (count > 0) {
      bytes.append(static_cast<char>(bits & 0xFF));
    }
    return bytes;
  }
  qsizetype size() const { return bytes.size(); }

 private:
  QByteArray bytes;
  quint32 bits = 0;
  int count = 0;
};

// Each pixel a literal code with a clear code before it, so that the code
// width stays one more than the code size.
QByteArray literalLzw(int codeSize, const std::vector<int>& pixels) {
  const int clear = 1 << codeSize;
  CodeWriter out;
  for (const int p : pixels) {
    out.put(clear, codeSize + 1);
    out.put(p, codeSize + 1);
  }
  out.put(clear + 1, codeSize + 1);
  return out.finish();
}

// Pixels of one colour, each code one pixel longer than the one before, a
// clear code before each cycle of the code table; then, while the data is
// shorter than runOnBytes, more such cycles than the picture needs.
QByteArray oneColourLzw(int codeSize, int colour, qint64 pixels, qsizetype runOnBytes = 0) {
  const int clear = 1 << codeSize;
  CodeWriter out;
  int width = codeSize + 1;
  int next = 4096;
  qint64 run = 0;
  for (qint64 left = pixels; left > 0 || out.size() < runOnBytes;) {
    if (left <= 0) {
      left = 1 << 24;
    }
    if (next >= 4094) {
      out.put(clear, width);
      width = codeSize + 1;
      next = clear + 2;
      out.put(colour, width);
      left -= 1;
      run = 2;
      continue;
    }
    const qint64 take = std::min(run, left);
    // The table's entry for a run of n pixels is clear + n.
    out.put(take == 1 ? colour : clear + static_cast<int>(take), width);
    left -= take;
    ++run;
    ++next;
    if (next == (1 << width) && width < 12) {
      ++width;
    }
  }
  out.put(clear, width);
  out.put(clear + 1, codeSize + 1);
  return out.finish();
}

const QRgb red = qRgb(0xFF, 0, 0);
const QRgb green = qRgb(0, 0xFF, 0);
const QRgb blue = qRgb(0, 0, 0xFF);
const QRgb grey = qRgb(0x80, 0x80, 0x80);
const std::vector<QRgb> palette{grey, red, green, blue};

// A width x height picture of one colour (index 1, red) filling its screen.
QByteArray oneColourGif(int width, int height, qsizetype runOnBytes = 0) {
  return screen(width, height, palette) +
         image(QRect(0, 0, width, height), 2,
               oneColourLzw(2, 1, qint64{width} * height, runOnBytes)) +
         ';';
}

QImage filled(QSize size, QRgb colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A built-in picture in another format.
QByteArray encoded(const char* format) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  builtInTerrainPicture(1).save(&out, format);
  return bytes;
}

TEST(BuiltInTerrainPicture, FitsTheBoxAtPixelRatiosOneAndTwo) {
  const std::pair<QSize, QSize> copies[] = {
      {box, box},         {QSize(), box},
      {2 * box, 2 * box}, {QSize(542, 146), 2 * box},  // ratio 1.5: the larger copy, scaled down
      {3 * box, 2 * box},
  };
  for (int n = 1; n <= 8; ++n) {
    for (const auto& [shownIn, copy] : copies) {
      EXPECT_EQ(builtInTerrainPicture(n, shownIn).size(), copy) << n;
    }
  }
  EXPECT_TRUE(builtInTerrainPicture(0).isNull());
  EXPECT_TRUE(builtInTerrainPicture(9).isNull());
}

class LoadTerrainPicture : public testing::Test {
 protected:
  QString path(const char* name) const { return directory.filePath(QLatin1String(name)); }
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QImage load(int n, QSize in = box) const {
    return loadTerrainPicture(n, in, QDir(directory.path()));
  }
  // Written as 3.gif and loaded for a box of the given size.
  QImage loaded(const QByteArray& bytes, QSize in = box) const {
    write("3.gif", bytes);
    return load(3, in);
  }

  QTemporaryDir directory;
};

TEST_F(LoadTerrainPicture, TakesTheFileOfTheClassElseTheBuiltInPicture) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/6.gif"));
  write("4.gif", gif);
  EXPECT_EQ(rgb(load(4)), rgb(QImage::fromData(gif, "GIF")));
  EXPECT_EQ(load(5), builtInTerrainPicture(5, box));
  EXPECT_EQ(load(5, 2 * box), builtInTerrainPicture(5, 2 * box));
}

TEST_F(LoadTerrainPicture, PassesOverADirectoryOrAnUnreadableFile) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("3.gif")));
  EXPECT_EQ(load(3), builtInTerrainPicture(3, box));

  write("6.gif", fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/6.gif")));
  QFile::setPermissions(path("6.gif"), QFileDevice::WriteOwner);
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root, who may read any file";
  }
  EXPECT_EQ(load(6), builtInTerrainPicture(6, box));
}

// Each first picture shown as it is, in a box of its screen's size.
TEST_F(LoadTerrainPicture, ShowsTheFirstPictureWithItsColours) {
  const QImage twoByTwo = [] {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, red);
    picture.setPixel(1, 0, green);
    picture.setPixel(0, 1, blue);
    picture.setPixel(1, 1, grey);
    return picture;
  }();
  const std::vector<int> indices{1, 2, 3, 0};
  const std::vector<QRgb> wrong{qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)};
  const QByteArray withLocal = image(QRect(0, 0, 2, 2), 2, literalLzw(2, indices), palette);
  const QImage interlaced = [] {
    QImage picture(1, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
      picture.setPixel(0, y, palette[static_cast<std::size_t>(y % 4)]);
    }
    return picture;
  }();
  // Rows 0 and 4, then 2 and 6, then the odd ones.
  const std::vector<int> interlacedOrder{0, 0, 2, 2, 1, 3, 1, 3};
  struct Case {
    const char* name;
    QByteArray bytes;
    QImage expected;
  };
  const Case cases[] = {
      {"a global colour table",
       screen(2, 2, palette) + image(QRect(0, 0, 2, 2), 2, literalLzw(2, indices)) + ';', twoByTwo},
      {"its own colour table and none for the file", screen(2, 2, {}) + withLocal + ';', twoByTwo},
      {"its own colour table over the file's", screen(2, 2, wrong) + withLocal + ';', twoByTwo},
      {"interlaced rows",
       screen(1, 8, palette) +
           image(QRect(0, 0, 1, 8), 2, literalLzw(2, interlacedOrder), {}, true) + ';',
       interlaced},
      {"a comment and a control block first",
       screen(2, 2, palette) + QByteArray("!\xfe\x04seed\x00", 8) +
           QByteArray("!\xf9\x04\x00\x0a\x00\x00\x00", 8) +
           image(QRect(0, 0, 2, 2), 2, literalLzw(2, indices)) + ';',
       twoByTwo},
      {"a second picture after it",
       screen(2, 2, palette) + image(QRect(0, 0, 2, 2), 2, literalLzw(2, indices)) +
           image(QRect(0, 0, 2, 2), 2, literalLzw(2, {0, 0, 0, 0})) + ';',
       twoByTwo},
      {"no trailer", screen(2, 2, palette) + image(QRect(0, 0, 2, 2), 2, literalLzw(2, indices)),
       twoByTwo},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rgb(loaded(c.bytes, c.expected.size())), c.expected) << c.name;
  }
}

// The frame at its place on its screen, the screen stretched to the box;
// outside the frame the colour of index 0, as common viewers show a first
// frame.
TEST_F(LoadTerrainPicture, ShowsAFramePlacedOnALargeScreen) {
  const QByteArray gif = screen(3000, 3000, palette, 2) +
                         image(QRect(1000, 2000, 100, 100), 2, oneColourLzw(2, 3, 100 * 100)) + ';';
  const QImage shown = rgb(loaded(gif, QSize(300, 300)));
  ASSERT_EQ(shown.size(), QSize(300, 300));
  EXPECT_EQ(shown.pixel(100, 200), blue);
  EXPECT_EQ(shown.pixel(109, 209), blue);
  for (const QPoint outside :
       {QPoint(99, 200), QPoint(110, 205), QPoint(105, 199), QPoint(0, 0), QPoint(299, 299)}) {
    EXPECT_EQ(shown.pixel(outside), grey) << outside.x() << "," << outside.y();
  }
  // The same in the picture box, stretched.
  const QImage inBox = rgb(load(3));
  ASSERT_EQ(inBox.size(), box);
  EXPECT_EQ(inBox.pixel(121, 66), blue);
  EXPECT_EQ(inBox.pixel(0, 0), grey);
}

// A colour that the control block before the frame names transparent is
// transparent, and so is the screen outside the frame.
TEST_F(LoadTerrainPicture, ShowsATransparentColourAsTransparent) {
  const QByteArray gif = screen(3, 1, palette) + QByteArray("!\xf9\x04\x01\x00\x00\x02\x00", 8) +
                         image(QRect(0, 0, 2, 1), 2, literalLzw(2, {1, 2})) + ';';
  const QImage shown = loaded(gif, QSize(3, 1));
  ASSERT_EQ(shown.size(), QSize(3, 1));
  EXPECT_EQ(shown.pixel(0, 0), red);
  EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(2, 0)), 0);
}

// A screen of 8000 x 8000 around one pixel: the memory is the frame's and
// the box's, not the screen's 244 MiB.
TEST_F(LoadTerrainPicture, AHugeScreenCostsOnlyTheMemoryOfItsFrame) {
  const QByteArray gif =
      screen(8000, 8000, palette) + image(QRect(0, 0, 1, 1), 2, literalLzw(2, {1})) + ';';
  const bool peakKnown = test::resetPeakResident();
  const long long before = test::residentBytes();
  const QImage shown = rgb(loaded(gif));
  const long long grown = (peakKnown ? test::peakResidentBytes() : test::residentBytes()) - before;
  EXPECT_EQ(shown, filled(box, grey));
  if (!test::underAddressSanitizer) {
    EXPECT_LT(grown, 8LL * 1024 * 1024) << "resident memory grew by " << grown << " bytes";
  }
}

// Image data that runs on for 4 MiB past the 4,800 pixels of its picture,
// one colour again and again with a clear code before each table cycle: the
// picture shows, and what runs on is not decoded.
TEST_F(LoadTerrainPicture, ShowsAPictureWhoseDataRunsOnPastIt) {
  const QByteArray gif = oneColourGif(120, 40, 4 * 1024 * 1024);
  ASSERT_GT(gif.size(), 4 * 1024 * 1024);
  EXPECT_EQ(rgb(loaded(gif, QSize(120, 40))), filled(QSize(120, 40), red));
}

TEST_F(LoadTerrainPicture, GivesTheBuiltInPictureForAFirstPictureThatIsNotWhole) {
  const QByteArray head = screen(120, 40, palette);
  const QByteArray lzw = oneColourLzw(2, 1, 120 * 40);
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  ASSERT_FALSE(gif.isEmpty());
  const QByteArray png = encoded("PNG");
  const QByteArray jpeg = encoded("JPEG");
  ASSERT_FALSE(png.isEmpty());
  ASSERT_FALSE(jpeg.isEmpty());
  // A picture of one colour at each minimum code size, so that only the
  // size differs; 1 is not a GIF code size.
  const auto atCodeSize = [](int codeSize) {
    return screen(2, 2, palette) +
           image(QRect(0, 0, 2, 2), codeSize, literalLzw(codeSize, {1, 1, 1, 1})) + ';';
  };
  ASSERT_EQ(rgb(loaded(atCodeSize(2), QSize(2, 2))), filled(QSize(2, 2), red));
  const std::pair<const char*, QByteArray> hostile[] = {
      {"half its image data, the sub-blocks properly ended",
       head + image(QRect(0, 0, 120, 40), 2, lzw.left(lzw.size() / 2)) + ';'},
      {"a minimum code size of 1", atCodeSize(1)},
      {"a minimum code size of 9", screen(2, 2, palette) + image(QRect(0, 0, 2, 2), 9, lzw) + ';'},
      {"a 0 x 0 image", head + image(QRect(0, 0, 0, 0), 2, literalLzw(2, {})) + ';'},
      {"a 120 x 0 image", head + image(QRect(0, 0, 120, 0), 2, literalLzw(2, {})) + ';'},
      {"cut in its image data", gif.left(gif.size() / 3)},
      {"cut before the end of its image data", gif.chopped(2)},
      {"empty", QByteArray()},
      {"header only", gif.left(13)},
      {"a trailer and no image", gif.left(13) + ';'},
      {"random bytes behind a GIF header", QByteArray("GIF89a") + randomBytes(20261230) + ';'},
      {"random bytes", randomBytes(20261230)},
      {"a PNG", png},
      {"a JPEG", jpeg},
  };
  for (const auto& [name, bytes] : hostile) {
    EXPECT_EQ(loaded(bytes), builtInTerrainPicture(3, box)) << name;
  }
}

// A picture decoded once is shown again while its file stands unchanged;
// one whose file changed is read again.
TEST_F(LoadTerrainPicture, ReadsAPictureAgainOnceItsFileChanged) {
  const QSize size(2, 2);
  const QByteArray redGif = oneColourGif(2, 2);
  ASSERT_EQ(rgb(loaded(redGif, size)), filled(size, red));

  // Another picture of another length.
  const QByteArray blueGif =
      screen(2, 2, palette) + image(QRect(0, 0, 2, 2), 2, literalLzw(2, {3, 3, 3, 3})) + ';';
  ASSERT_NE(blueGif.size(), redGif.size());
  EXPECT_EQ(rgb(loaded(blueGif, size)), filled(size, blue));

  // Of the same length, written a second later.
  QByteArray greenGif = blueGif;
  const QByteArray blueData = literalLzw(2, {3, 3, 3, 3});
  greenGif.replace(blueGif.indexOf(blueData), blueData.size(), literalLzw(2, {2, 2, 2, 2}));
  ASSERT_EQ(greenGif.size(), blueGif.size());
  const auto setModified = [this](const QDateTime& when) {
    QFile file(path("3.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  };
  const QDateTime written = QFileInfo(path("3.gif")).lastModified();
  write("3.gif", greenGif);
  setModified(written.addSecs(1));
  EXPECT_EQ(rgb(load(3, size)), filled(size, green));

  // Bytes changed behind the file's back, its length and time kept: what was
  // decoded shows, nothing is decoded again.
  write("3.gif", blueGif);
  setModified(written.addSecs(1));
  EXPECT_EQ(rgb(load(3, size)), filled(size, green));
  // The same file for another box is another picture.
  EXPECT_EQ(rgb(load(3, 2 * size)), filled(2 * size, blue));
}

// The file bound: a file of exactly 32 MiB is read, one byte more is not.
TEST_F(LoadTerrainPicture, ReadsAFileOfUpTo32MiB) {
  const QByteArray gif = oneColourGif(2, 2);
  const QByteArray atBound = gif + QByteArray(maxTerrainFileBytes - gif.size(), '\0');
  ASSERT_EQ(atBound.size(), 32 * 1024 * 1024);
  EXPECT_EQ(rgb(loaded(atBound, QSize(2, 2))), filled(QSize(2, 2), red));
  EXPECT_EQ(loaded(atBound + '\0', QSize(2, 2)), builtInTerrainPicture(3, QSize(2, 2)));
}

// The memory bound, counted from the frame's own pixels: 8192 x 8192
// pixels take exactly 256 MiB and are shown; a frame one column wider is
// refused before it is decoded, however small its file.
TEST_F(LoadTerrainPicture, DecodesAFrameOfUpTo256MiB) {
  const QByteArray atBound = oneColourGif(8192, 8192);
  ASSERT_EQ(qint64{8192} * 8192 * 4, maxTerrainPictureBytes);
  EXPECT_EQ(rgb(loaded(atBound)), filled(box, red));

  const std::pair<const char*, QByteArray> beyond[] = {
      {"8193 x 8192, its data whole", oneColourGif(8193, 8192)},
      {"8193 x 8192 in a few bytes",
       screen(8193, 8192, palette) + image(QRect(0, 0, 8193, 8192), 2, literalLzw(2, {1})) + ';'},
      {"65535 x 65535 in a few bytes",
       screen(1, 1, palette) + image(QRect(0, 0, 65535, 65535), 2, literalLzw(2, {1})) + ';'},
  };
  for (const auto& [name, bytes] : beyond) {
    EXPECT_EQ(loaded(bytes), builtInTerrainPicture(3, box)) << name;
  }
  // The screen does not count: one pixel on a screen beyond the bound shows.
  const QByteArray largeScreen =
      screen(9000, 9000, palette) + image(QRect(0, 0, 1, 1), 2, literalLzw(2, {1})) + ';';
  EXPECT_EQ(rgb(loaded(largeScreen)), filled(box, grey));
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

  static QImage shown(const Form1& form) {
    return rgb(form.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage());
  }
  static std::string text(const Form1& form, const char* name) {
    return form.findChild<QLineEdit*>(QLatin1String(name))->text().toStdString();
  }
  static void press(Form1& form, const char* bar, Qt::Key key) {
    QTest::keyClick(form.findChild<QScrollBar*>(QLatin1String(bar)), key);
  }

  QTemporaryDir directory;
  QString previous;
};

TEST_F(PictureWindowTest, ShowsTheFileOfTheClassFromTheWorkingDirectory) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/8.gif"));
  write(QStringLiteral("3.gif"), gif);
  write(QStringLiteral("4.gif"), gif);

  Form1 form;
  const QImage fromFile = rgb(QImage::fromData(gif, "GIF"));
  ASSERT_EQ(fromFile.size(), box);
  EXPECT_EQ(shown(form), fromFile);
  press(form, "HScroll1", Qt::Key_Left);  // class 2: no 2.gif
  EXPECT_EQ(shown(form), rgb(builtInTerrainPicture(2, box)));
  press(form, "HScroll1", Qt::Key_Right);
  press(form, "HScroll1", Qt::Key_Right);
  EXPECT_EQ(text(form, "Text1"), "4");
  EXPECT_EQ(shown(form), fromFile);
}

// A picture larger than the box is stretched to it, as the box stretches
// any picture.
TEST_F(PictureWindowTest, StretchesALargePictureToTheBox) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_DATA "/two-colours-4100x4200.gif"));
  const QImage decoded = rgb(QImage::fromData(gif, "GIF"));
  ASSERT_EQ(decoded.size(), QSize(4100, 4200));
  write(QStringLiteral("3.gif"), gif);
  const Form1 form;
  EXPECT_EQ(shown(form), decoded.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A hostile picture file of the start-up class, 3: the built-in picture
// shows, and the program works on.
TEST_F(PictureWindowTest, ShowsTheBuiltInPictureForAHostileFileAndWorksOn) {
  const QByteArray gif = fileBytes(QStringLiteral(KORBELIN_TEST_PICTURES "/5.gif"));
  ASSERT_FALSE(gif.isEmpty());
  const std::pair<const char*, QByteArray> hostile[] = {
      {"an empty file", QByteArray()},
      {"a truncated GIF", gif.left(gif.size() / 2)},
      {"random bytes", randomBytes(20261231)},
      {"a GIF announcing 60000 x 60000 pixels",
       screen(60000, 60000, palette) + image(QRect(0, 0, 60000, 60000), 2, literalLzw(2, {1})) +
           ';'},
  };
  const QString name = directory.filePath(QStringLiteral("3.gif"));
  const QImage builtIn = rgb(builtInTerrainPicture(3, box));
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
      // The class changes away and back, reading the file once more.
      press(form, "HScroll1", Qt::Key_Right);
      press(form, "HScroll1", Qt::Key_Left);
      EXPECT_EQ(text(form, "Text1"), "3");
      EXPECT_EQ(shown(form), builtIn);
      EXPECT_EQ(text(form, "Text11"), "30192");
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
