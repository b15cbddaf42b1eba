#include "ui/pictures/TerrainPicture.h"

#include <gif_lib.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/RoughnessClasses.h"
#include "ui/pictures/PackedPicture.h"

namespace korbelin {

namespace {

// GIF is read with giflib, a library made for the format: it reads a file
// record by record and decodes a frame line by line, so that decoding stops
// at the frame's last line and image data that runs on past it is never
// decoded. Qt's own reader goes on decoding whatever data follows.

// giflib's reads, from the open file, no further than the file bound. Keeps
// the last byte read: the last byte that giflib reads for a frame's
// descriptor is its LZW minimum code size, which giflib lets pass below 2.
struct FileInput {
  QFile* file = nullptr;
  qint64 taken = 0;
  unsigned char last = 0;
};

int readInput(GifFileType* gif, GifByteType* into, int length) {
  auto& input = *static_cast<FileInput*>(gif->UserData);
  const qint64 wanted = std::min<qint64>(length, maxTerrainFileBytes - input.taken);
  const qint64 got = wanted > 0 ? input.file->read(reinterpret_cast<char*>(into), wanted) : 0;
  if (got <= 0) {
    return 0;
  }
  input.taken += got;
  input.last = into[got - 1];
  return static_cast<int>(got);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// What the frame is placed on and how: a first frame decoded whole.
struct FirstFrame {
  QImage pixels;
  QRect place;      // on the screen
  QSize screen;     // grown to hold the frame, as common viewers grow it
  QRgb background;  // of the screen outside the frame
};

// The colours of a frame's indices: its own table, else the file's, else
// grey levels as common viewers take a GIF without a table; indices beyond
// the table are black; the transparent index, if any, is transparent.
std::array<QRgb, 256> frameColours(const ColorMapObject* table, int transparent) {
  std::array<QRgb, 256> colours{};
  for (int i = 0; i < 256; ++i) {
    QRgb& colour = colours[static_cast<std::size_t>(i)];
    if (table == nullptr) {
      colour = qRgb(i, i, i);
    } else if (i < table->ColorCount) {
      const GifColorType& c = table->Colors[i];
      colour = qRgb(c.Red, c.Green, c.Blue);
    } else {
      colour = qRgb(0, 0, 0);
    }
  }
  if (transparent >= 0 && transparent < 256) {
    colours[static_cast<std::size_t>(transparent)] = 0;
  }
  return colours;
}

// The first frame of the GIF read from the file, if it is whole and within
// the memory bound. The work is the frame's own: its lines are decoded and
// no more.
std::optional<FirstFrame> readFirstFrame(QFile& file) {
  FileInput input{&file};
  int error = 0;
  const GifFile gif(DGifOpen(&input, readInput, &error));
  if (!gif) {
    return std::nullopt;
  }
  int transparent = -1;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
      return std::nullopt;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) {
      break;
    }
    if (record != EXTENSION_RECORD_TYPE) {  // the trailer before any image
      return std::nullopt;
    }
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
      return std::nullopt;
    }
    // Only the control block just before the frame applies to it.
    GraphicsControlBlock control{};
    transparent = code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
                          DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK
                      ? control.TransparentColor
                      : -1;
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
        return std::nullopt;
      }
    }
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
    return std::nullopt;
  }
  const GifImageDesc& frame = gif->Image;
  const int codeSize = input.last;
  if (frame.Width <= 0 || frame.Height <= 0 || codeSize < 2 || codeSize > 8 ||
      qint64{frame.Width} * frame.Height * 4 > maxTerrainPictureBytes) {
    return std::nullopt;
  }
  const auto colours =
      frameColours(frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap, transparent);
  QImage pixels(frame.Width, frame.Height,
                transparent >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (pixels.isNull()) {
    return std::nullopt;
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  // Interlaced rows come in four passes: every 8th from 0, every 8th from
  // 4, every 4th from 2, every 2nd from 1.
  constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  const auto decodeRows = [&](int first, int step) {
    for (int y = first; y < frame.Height; y += step) {
      if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
        return false;
      }
      auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
      for (int x = 0; x < frame.Width; ++x) {
        row[x] = colours[line[static_cast<std::size_t>(x)]];
      }
    }
    return true;
  };
  if (frame.Interlace) {
    for (const auto& [first, step] : passes) {
      if (!decodeRows(first, step)) {
        return std::nullopt;
      }
    }
  } else if (!decodeRows(0, 1)) {
    return std::nullopt;
  }
  const QRect place(frame.Left, frame.Top, frame.Width, frame.Height);
  const QSize screen(std::max(gif->SWidth, place.right() + 1),
                     std::max(gif->SHeight, place.bottom() + 1));
  // Outside the frame, as common viewers show a first frame: index 0, or
  // the transparent index.
  return FirstFrame{pixels, place, screen,
                    colours[static_cast<std::size_t>(std::max(transparent, 0))]};
}

// The frame placed on its screen and the screen stretched to the box,
// drawn straight into an image of the box's size: no image of the whole
// screen is made.
QImage placedInBox(const FirstFrame& frame, QSize box) {
  const double sx = double(box.width()) / frame.screen.width();
  const double sy = double(box.height()) / frame.screen.height();
  const QRect target(QPoint(qRound(frame.place.left() * sx), qRound(frame.place.top() * sy)),
                     QPoint(qRound((frame.place.right() + 1) * sx) - 1,
                            qRound((frame.place.bottom() + 1) * sy) - 1));
  const QImage scaled = target.isEmpty() ? QImage()
                                         : frame.pixels.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
  if (target == QRect(QPoint(0, 0), box)) {
    return scaled;
  }
  QImage picture(box, QImage::Format_ARGB32_Premultiplied);
  picture.fill(frame.background);
  if (!scaled.isNull()) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft(), scaled);
  }
  return qAlpha(frame.background) == 255 && !frame.pixels.hasAlphaChannel()
             ? picture.convertToFormat(QImage::Format_RGB32)
             : picture;
}

// A picture file as it stands on disk, and the box it was shown in: a file
// whose key is unchanged is taken to hold the same bytes.
struct FileKey {
  QString path;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  QSize box;

  bool operator==(const FileKey& other) const {
    return path == other.path && device == other.device && inode == other.inode &&
           size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && box == other.box;
  }
};

// The pictures last read, most recent first: one for each class, so that
// going back to a class decodes nothing. A null picture stands for a file
// that gave the built-in illustration.
class PictureCache {
 public:
  static constexpr std::size_t capacity = 8;

  const QImage* find(const FileKey& key) {
    const auto hit = std::find_if(entries.begin(), entries.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
    if (hit == entries.end()) {
      return nullptr;
    }
    entries.splice(entries.begin(), entries, hit);
    return &entries.front().second;
  }
  void keep(FileKey key, QImage picture) {
    entries.emplace_front(std::move(key), std::move(picture));
    if (entries.size() > capacity) {
      entries.pop_back();
    }
  }

 private:
  std::list<std::pair<FileKey, QImage>> entries;
};

PictureCache& pictureCache() {
  static PictureCache cache;
  return cache;
}

}  // namespace

QImage builtInTerrainPicture(int n, QSize box) {
  if (n < firstRoughnessClass || n > lastRoughnessClass) {
    return {};
  }
  // At the box's size at pixel ratios 1 and 2, so that a screen of either
  // ratio shows one unscaled.
  static constexpr std::array<const char*, 2> copies{"1x", "2x"};
  QImage picture;
  for (const char* copy : copies) {
    picture = unpackPicture(
        QStringLiteral(":/korbelin/terrain/%1/class%2.rgb").arg(QLatin1String(copy)).arg(n));
    if (picture.width() >= box.width() && picture.height() >= box.height()) {
      break;
    }
  }
  return picture.format() == QImage::Format_RGB32 ? picture : QImage();
}

QImage loadTerrainPicture(int n, QSize box, const QDir& directory) {
  const QFileInfo info(directory, QStringLiteral("%1.gif").arg(n));
  // Only a regular file of a sane size: a directory, a pipe or a device of
  // that name is passed over (opening a pipe would wait for a writer).
  if (box.isEmpty() || !info.isFile() || info.size() > maxTerrainFileBytes) {
    return builtInTerrainPicture(n, box);
  }
  QFile file(info.absoluteFilePath());
  struct stat status {};
  if (!file.open(QIODevice::ReadOnly) || fstat(file.handle(), &status) != 0 ||
      !S_ISREG(status.st_mode) || status.st_size > maxTerrainFileBytes) {
    return builtInTerrainPicture(n, box);
  }
  FileKey key{file.fileName(), status.st_dev, status.st_ino, status.st_size, status.st_mtim, box};
  PictureCache& cache = pictureCache();
  if (const QImage* known = cache.find(key)) {
    return known->isNull() ? builtInTerrainPicture(n, box) : *known;
  }
  const std::optional<FirstFrame> frame = readFirstFrame(file);
  QImage picture = frame ? placedInBox(*frame, box) : QImage();
  cache.keep(std::move(key), picture);
  return picture.isNull() ? builtInTerrainPicture(n, box) : picture;
}

}  // namespace korbelin
