#include "ui/controls/WindowFont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace korbelin {

namespace {

// Liberation Sans, regular and bold, as the program's resources carry them.
constexpr const char* faceFiles[] = {":/korbelin/fonts/LiberationSans-Regular.ttf",
                                     ":/korbelin/fonts/LiberationSans-Bold.ttf"};

// The layout was made for an 8-point sans-serif whose line is about 200
// twips (13 pixels), and for bold captions of 12 and 13.5 points, all at 96
// dots per inch.
constexpr int standardPixels = 11;
constexpr int bold12Pixels = 16;
constexpr int bold135Pixels = 18;

// Registers the carried faces once and gives the family they make. The
// resources are stored uncompressed, so the font data is read in place.
QString carriedFamily() {
  static const QString family = [] {
    QString name;
    for (const char* path : faceFiles) {
      const QResource resource(QString::fromLatin1(path));
      const QByteArray data =
          resource.compressionAlgorithm() == QResource::NoCompression
              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        static_cast<qsizetype>(resource.size()))
              : resource.uncompressedData();
      const int id = QFontDatabase::addApplicationFontFromData(data);
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (name.isEmpty() && !families.isEmpty()) {
        name = families.first();
      }
    }
    return name;
  }();
  return family;
}

}  // namespace

QFont windowFont(Face face) {
  QFont font(carriedFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setStyle(QFont::StyleNormal);
  font.setWeight(face == Face::standard ? QFont::Normal : QFont::Bold);
  font.setPixelSize(face == Face::standard ? standardPixels
                    : face == Face::bold12 ? bold12Pixels
                                           : bold135Pixels);
  // Slight hinting, as the common desktops have it, whatever this one says:
  // the glyphs' advances and so the captions' widths do not depend on it.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace korbelin
