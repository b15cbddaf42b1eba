#pragma once

#include <QDir>
#include <QImage>

namespace korbelin {

// Largest terrain picture accepted from outside, in pixels: far beyond any
// sensible illustration, small enough that decoding stays cheap.
inline constexpr qint64 maxTerrainPixels = 4096 * 4096;
// Largest terrain picture file read, in bytes.
inline constexpr qint64 maxTerrainFileBytes = 32 * 1024 * 1024;

// Decodes the first frame of a whole GIF file's bytes; a null image for
// anything else: not a GIF, cut short, broken, or beyond the size limits.
QImage decodeTerrainPicture(const QByteArray& bytes);

// The illustration of roughness class n (1 to 8) that the program carries;
// a null image for other n.
QImage builtInTerrainPicture(int n);

// The picture of class n: the file "n.gif" in the directory when it holds a
// GIF that decodes, else the built-in illustration.
QImage loadTerrainPicture(int n, const QDir& directory = QDir::current());

}  // namespace korbelin
