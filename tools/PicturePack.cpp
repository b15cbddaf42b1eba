// Build tool: turns a PNG into the raw form the program carries, so that
// showing a built-in picture needs no image decoding and no image plugin.
// The output is a four-byte tag, the width and height as 32-bit
// little-endian numbers, then 32-bit pixels row by row: "KTR1" opaque RGB
// (the terrain illustrations), or with --alpha "KTA1" RGB with straight
// alpha (the window icon). The program's resources hold it uncompressed, so
// that a picture is shown straight from read-only data.
// With --size WxH the picture is first scaled smoothly to that size.
// Usage: korbelin_picture_pack [--alpha | --size WxH] INPUT.png OUTPUT
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool alpha = argc == 4 && std::strcmp(argv[1], "--alpha") == 0;
  const bool sized = argc == 5 && std::strcmp(argv[1], "--size") == 0;
  int width = 0;
  int height = 0;
  if ((argc != (alpha ? 4 : 3) && !sized) ||
      (sized &&
       (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0))) {
    std::fprintf(stderr, "usage: %s [--alpha | --size WxH] INPUT.png OUTPUT\n", argv[0]);
    return 2;
  }
  const char* input = argv[argc - 2];
  const char* output = argv[argc - 1];
  QImage picture = QImage(QString::fromLocal8Bit(input))
                       .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (sized && !picture.isNull()) {
    picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(output));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output);
    return 1;
  }
  const auto le32 = [&out](quint32 v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
  };
  out.write(alpha ? "KTA1" : "KTR1", 4);
  le32(static_cast<quint32>(picture.width()));
  le32(static_cast<quint32>(picture.height()));
  for (int y = 0; y < picture.height(); ++y) {
    out.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
              static_cast<qint64>(picture.width()) * 4);
  }
  return out.error() == QFileDevice::NoError ? 0 : 1;
}
