// Build tool: turns a terrain illustration into the raw form the program
// carries, so that showing a class's picture needs no image decoding. The
// output is "KTR1", the width and height as 32-bit little-endian numbers,
// then the pixels as opaque 32-bit RGB, row by row. The program's resources
// hold it uncompressed, so that a picture is shown straight from read-only
// data. Usage: korbelin_terrain_pack INPUT.png OUTPUT.rgb
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.png OUTPUT.rgb\n", argv[0]);
    return 2;
  }
  const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  const auto le32 = [&out](quint32 v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
  };
  out.write("KTR1", 4);
  le32(static_cast<quint32>(picture.width()));
  le32(static_cast<quint32>(picture.height()));
  for (int y = 0; y < picture.height(); ++y) {
    out.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
              static_cast<qint64>(picture.width()) * 4);
  }
  return out.error() == QFileDevice::NoError ? 0 : 1;
}
