#pragma once

#include <QDir>
#include <QImage>

namespace korbelin {

// Largest decoded first frame of a terrain picture from outside, in bytes
// (four to a pixel): far beyond any real illustration, yet a bound on what
// a hostile file can make the program allocate.
inline constexpr qint64 maxTerrainPictureBytes = qint64{256} * 1024 * 1024;
// Largest terrain picture file read, in bytes.
inline constexpr qint64 maxTerrainFileBytes = 32 * 1024 * 1024;

// Decodes the first frame of a GIF file's bytes: whatever follows that frame
// (more frames, the trailer, padding) may be there or not. A null image for
// anything else: not a GIF, a first frame cut short or broken, or one beyond
// the memory bound.
QImage decodeTerrainPicture(const QByteArray& bytes);

// The illustration of roughness class n (1 to 8) that the program carries;
// a null image for other n.
QImage builtInTerrainPicture(int n);

// The picture of class n: the file "n.gif" in the directory when it holds a
// GIF that decodes, else the built-in illustration.
QImage loadTerrainPicture(int n, const QDir& directory = QDir::current());

}  // namespace korbelin
