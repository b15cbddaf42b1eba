#include "ui/pictures/TerrainPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "model/RoughnessClasses.h"
#include "ui/pictures/PackedPicture.h"

namespace korbelin {

namespace {

// Where the first image of a GIF ends: the offset just past the terminator
// of its image data, or -1 when the bytes end before it or are not laid out
// as a GIF. Walks the blocks only; decoding is the image reader's.
qsizetype firstImageEnd(const QByteArray& gif) {
  const auto byte = [&gif](qsizetype at) { return static_cast<unsigned char>(gif[at]); };
  const qsizetype size = gif.size();
  // A colour table of the size that a flags byte gives, when it has one.
  const auto colourTable = [](unsigned char flags) -> qsizetype {
    return (flags & 0x80) != 0 ? 3 * (qsizetype{2} << (flags & 0x07)) : 0;
  };
  // Past a chain of data sub-blocks and its zero-length terminator.
  const auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
    while (at < size) {
      const qsizetype length = byte(at);
      at += 1 + length;
      if (length == 0) {
        return at;
      }
    }
    return -1;
  };
  constexpr qsizetype headerBytes = 6;
  constexpr qsizetype screenDescriptorBytes = 7;
  constexpr qsizetype imageDescriptorBytes = 10;
  if (size < headerBytes + screenDescriptorBytes || !gif.startsWith("GIF8")) {
    return -1;
  }
  qsizetype at = headerBytes + screenDescriptorBytes + colourTable(byte(headerBytes + 4));
  while (at >= 0 && at < size) {
    switch (byte(at)) {
      case 0x21:  // an extension: its label, then sub-blocks
        at = skipSubBlocks(at + 2);
        break;
      case 0x2C: {  // an image: its descriptor, colour table, code size, data
        if (at + imageDescriptorBytes >= size) {
          return -1;
        }
        const qsizetype data =
            at + imageDescriptorBytes + colourTable(byte(at + imageDescriptorBytes - 1)) + 1;
        return data <= size ? skipSubBlocks(data) : -1;
      }
      default:  // the trailer before any image, or not a GIF block
        return -1;
    }
  }
  return -1;
}

// The image reader's allocation limit for the life of one read, in MiB.
class ReadAllocationLimit {
 public:
  explicit ReadAllocationLimit(qint64 bytes) : previous(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(static_cast<int>(bytes / (1024 * 1024)));
  }
  ~ReadAllocationLimit() { QImageReader::setAllocationLimit(previous); }
  ReadAllocationLimit(const ReadAllocationLimit&) = delete;
  ReadAllocationLimit& operator=(const ReadAllocationLimit&) = delete;

 private:
  int previous;
};

}  // namespace

QImage decodeTerrainPicture(const QByteArray& bytes) {
  const qsizetype end = firstImageEnd(bytes);
  if (end < 0) {
    return {};
  }
  // The first frame alone, closed by a trailer: bytes after it, or a
  // missing trailer, make no difference.
  QByteArray firstFrame = bytes.left(end);
  firstFrame.append(';');
  QBuffer device(&firstFrame);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device, QByteArrayLiteral("gif"));
  reader.setDecideFormatFromContent(false);
  const QSize announced = reader.size();
  if (!announced.isValid() || announced.isEmpty() ||
      qint64{announced.width()} * announced.height() * 4 > maxTerrainPictureBytes) {
    return {};
  }
  const ReadAllocationLimit limit(maxTerrainPictureBytes);
  QImage image = reader.read();
  if (image.isNull() || image.size() != announced) {
    return {};
  }
  return image;
}

QImage builtInTerrainPicture(int n) {
  if (n < firstRoughnessClass || n > lastRoughnessClass) {
    return {};
  }
  QImage picture = unpackPicture(QStringLiteral(":/korbelin/terrain/class%1.rgb").arg(n));
  return picture.format() == QImage::Format_RGB32 ? picture : QImage();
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
