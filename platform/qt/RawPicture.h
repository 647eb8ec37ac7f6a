#pragma once
// Pictures kept as their pixels, decoded once when the program is built, so that a large
// picture shown at every start costs no decoding then. The layout: "TRAW", the width and the
// height as 32-bit numbers, then the rows of 32-bit RGB pixels (QImage::Format_RGB32), all in
// the byte order of the machine that built them.

#include <QImage>
#include <QString>

namespace platform {

// The picture held in the resource, or a null image when the resource is missing or holds
// something else.
QImage ReadRawPicture(const QString& resource);

// Writes the image in that layout; false when the file cannot be written whole.
bool WriteRawPicture(const QImage& image, const QString& file);

} // namespace platform
