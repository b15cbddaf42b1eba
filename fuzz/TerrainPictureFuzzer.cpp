// libFuzzer target: the decoding of a terrain picture file's bytes, as
// loadTerrainPicture reads it from the working directory. Whatever the
// bytes, decodeTerrainPicture must return, with a null image or with one
// within the size limit whose every pixel can be read.
//
// It needs no QCoreApplication: QImageReader finds the GIF plugin through
// Qt's plugin path without one.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/pictures/TerrainPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QImage picture = korbelin::decodeTerrainPicture(bytes);
  if (picture.isNull()) {
    return 0;
  }
  const qint64 pixels = qint64{picture.width()} * picture.height();
  if (picture.width() <= 0 || picture.height() <= 0 ||
      pixels * 4 > korbelin::maxTerrainPictureBytes) {
    std::fprintf(stderr, "decoded a %d x %d picture\n", picture.width(), picture.height());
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
