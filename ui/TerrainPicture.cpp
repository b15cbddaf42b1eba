#include "ui/TerrainPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <cstring>

namespace korbelin {

QImage decodeTerrainPicture(const QByteArray& bytes) {
  // A GIF file ends with its trailer byte; without it the file was cut short.
  constexpr char gifTrailer = 0x3B;
  if (!bytes.startsWith("GIF8") || !bytes.endsWith(gifTrailer)) {
    return {};
  }
  // Bounds what any image handler may allocate, in MiB.
  QImageReader::setAllocationLimit(static_cast<int>(maxTerrainPixels * 4 / (1024 * 1024)));
  QBuffer device;
  device.setData(bytes);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device, QByteArrayLiteral("gif"));
  reader.setDecideFormatFromContent(false);
  const QSize announced = reader.size();
  if (!announced.isValid() || announced.isEmpty() ||
      qint64{announced.width()} * announced.height() > maxTerrainPixels) {
    return {};
  }
  QImage image = reader.read();
  if (image.isNull() || image.size() != announced) {
    return {};
  }
  return image;
}

namespace {

// A built-in illustration: "KTR1", width and height as 32-bit little-endian
// numbers, then opaque 32-bit RGB pixels row by row. The resource is stored
// uncompressed, so the image is the program's own read-only data.
QImage unpackTerrain(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  const auto* packed = resource.data();
  const qint64 size = resource.size();
  constexpr qint64 headerBytes = 12;
  if (size < headerBytes || std::memcmp(packed, "KTR1", 4) != 0) {
    return {};
  }
  const auto le32 = [packed](int at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) {
      v = (v << 8) | packed[at + i];
    }
    return static_cast<int>(v);
  };
  const int width = le32(4);
  const int height = le32(8);
  if (width <= 0 || height <= 0 || size != headerBytes + qint64{width} * height * 4) {
    return {};
  }
  return QImage(packed + headerBytes, width, height, width * 4, QImage::Format_RGB32);
}

}  // namespace

QImage builtInTerrainPicture(int n) {
  if (n < 1 || n > 8) {
    return {};
  }
  return unpackTerrain(QStringLiteral(":/korbelin/terrain/class%1.rgb").arg(n));
}

QImage loadTerrainPicture(int n, const QDir& directory) {
  const QString name = QStringLiteral("%1.gif").arg(n);
  const QFileInfo info(directory, name);
  // Only a regular file of a sane size: a directory, a pipe or a device of
  // that name is passed over.
  if (info.isFile() && info.size() <= maxTerrainFileBytes) {
    QFile file(info.filePath());
    if (file.open(QIODevice::ReadOnly) && !file.isSequential()) {
      QImage picture = decodeTerrainPicture(file.read(maxTerrainFileBytes));
      if (!picture.isNull()) {
        return picture;
      }
    }
  }
  return builtInTerrainPicture(n);
}

}  // namespace korbelin
