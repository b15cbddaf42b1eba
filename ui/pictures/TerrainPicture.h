#pragma once

#include <QDir>
#include <QImage>
#include <QSize>

namespace korbelin {

// Largest first frame of a terrain picture from outside, in bytes once
// decoded (four to a pixel, counted from the frame's own width and height,
// never from the screen it sits on): far beyond any real illustration, yet a
// bound on what a hostile file can make the program allocate.
inline constexpr qint64 maxTerrainPictureBytes = qint64{256} * 1024 * 1024;
// Largest terrain picture file read, in bytes.
inline constexpr qint64 maxTerrainFileBytes = 32 * 1024 * 1024;

// The illustration of roughness class n (1 to 8) that the program carries,
// for a picture box of box device pixels: the smallest packed copy that
// covers the box (361 x 97 or 722 x 194 pixels), else the largest; a null
// image for other n.
QImage builtInTerrainPicture(int n, QSize box = {});

// The picture of class n for a picture box of box device pixels: when the
// directory holds a file "n.gif" whose first picture is whole and within the
// bounds, that picture placed on its screen and the screen stretched to the
// box; else the built-in illustration. A file unchanged since it was last
// read (same file, size and modification time) is not decoded again.
QImage loadTerrainPicture(int n, QSize box, const QDir& directory = QDir::current());

}  // namespace korbelin
