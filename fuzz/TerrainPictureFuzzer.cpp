// libFuzzer target: a terrain picture file as the window loads it, through
// loadTerrainPicture and so through giflib. Each input is written as the
// class's file into a folder of its own (the loader keeps what it read by
// file), then loaded for the picture box. Whatever the bytes, the loader
// must return, within the fuzzer's timeout, a picture of the box's size or
// the built-in illustration, whose every pixel can be read.
//
// It needs no QCoreApplication: the loader uses no plugin.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/pictures/TerrainPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir scratch;
  static unsigned long long inputs = 0;
  const QString folder = scratch.filePath(QString::number(++inputs));
  if (!scratch.isValid() || !QDir().mkdir(folder)) {
    std::abort();
  }
  const QString file = folder + QStringLiteral("/3.gif");
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
      std::abort();
    }
  }
  const QSize box(361, 97);
  const QImage picture = korbelin::loadTerrainPicture(3, box, QDir(folder));
  QFile::remove(file);
  QDir().rmdir(folder);
  if (picture.isNull() ||
      (picture.size() != box && picture != korbelin::builtInTerrainPicture(3, box))) {
    std::fprintf(stderr, "loaded a %d x %d picture\n", picture.width(), picture.height());
    std::abort();
  }
  // Every byte of every line, read here where AddressSanitizer sees the
  // reads: an image shorter than its size says would show.
  unsigned checksum = 0;
  const auto lineBytes = static_cast<std::size_t>(picture.bytesPerLine());
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* line = picture.constScanLine(y);
    for (std::size_t x = 0; x < lineBytes; ++x) {
      checksum += line[x];
    }
  }
  // Keeps the reads from being optimised away.
  volatile unsigned sink = checksum;
  static_cast<void>(sink);
  return 0;
}
