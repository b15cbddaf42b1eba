/*
 * Checks a resource's 12-byte header, a four-byte tag followed by width and height, and wraps the
 * pixels after it in an image.
 */
#include "ui/pictures/PackedPicture.h"

#include <QResource>
#include <cstring>

namespace korbelin {

QImage unpackPicture(const QString& resourcePath) {
  const QResource resource(resourcePath);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  const auto* packed = resource.data();
  const qint64 size = resource.size();
  constexpr qint64 headerBytes = 12;
  if (size < headerBytes) {
    return {};
  }
  QImage::Format format = QImage::Format_Invalid;
  if (std::memcmp(packed, "KTR1", 4) == 0) {
    format = QImage::Format_RGB32;
  } else if (std::memcmp(packed, "KTA1", 4) == 0) {
    format = QImage::Format_ARGB32;
  } else {
    return {};
  }
  // Starts at the highest byte, so the value is little-endian on any host; one of 2^31 or more
  // turns negative and is rejected below.
  const auto le32 = [packed](int at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) {
      v = (v << 8) | packed[at + i];
    }
    return static_cast<int>(v);
  };
  const int width = le32(4);
  const int height = le32(8);
  // The size must match exactly: 361 x 97 pixels need 12 + 140068 = 140080 bytes.
  if (width <= 0 || height <= 0 || size != headerBytes + qint64{width} * height * 4) {
    return {};
  }
  return QImage(packed + headerBytes, width, height, width * 4, format);
}

}  // namespace korbelin
