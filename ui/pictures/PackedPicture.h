#pragma once

#include <QImage>
#include <QString>

namespace korbelin {

// A picture that korbelin_picture_pack packed at build time into a resource
// stored uncompressed: "KTR1" gives an opaque RGB32 image, "KTA1" an ARGB32
// one. The image uses the resource's bytes in place, the program's own
// read-only data. A null image if the resource is missing, compressed or not
// of that form.
QImage unpackPicture(const QString& resourcePath);

}  // namespace korbelin
