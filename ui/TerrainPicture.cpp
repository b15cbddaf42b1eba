#include "ui/TerrainPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <array>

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

QImage builtInTerrainPicture(int n) {
  if (n < 1 || n > 8) {
    return {};
  }
  // Decoded once per class: a class change shows its picture at once.
  static std::array<QImage, 8> decoded;
  QImage& picture = decoded[static_cast<std::size_t>(n - 1)];
  if (picture.isNull()) {
    picture = QImage(QStringLiteral(":/korbelin/terrain/class%1.png").arg(n));
  }
  return picture;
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
