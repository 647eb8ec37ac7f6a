#pragma once
// Pictures kept as their pixels, decoded once when the program is built, so that a large
// picture costs no decoding when the program starts. A raw picture is "TRAW", the width and the
// height as 32-bit numbers, then the rows of 32-bit RGB pixels (QImage::Format_RGB32), all in
// the byte order of the machine that built it. A large picture is kept as bands of
// RawBandRows rows, one raw picture each, so that a part of it is drawn from its own bands.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

constexpr int RawBandRows = 32;

// The picture the bytes hold, drawn from them in place (the bytes must outlive it), or a null
// image when they hold something else.
QImage RawPictureIn(const QByteArray& bytes);

// Writes the image as one raw picture; false when the file cannot be written whole.
bool WriteRawPicture(const QImage& image, const QString& file);

} // namespace platform
