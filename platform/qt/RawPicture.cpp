/*
 * Reads and writes an uncompressed picture: a 12-byte header with a mark, width and height, then
 * the rows from the top at four bytes a pixel. Numbers and pixels are in the machine's own byte
 * order, so reading needs no conversion.
 */
#include "platform/qt/RawPicture.h"

#include <QFile>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

constexpr char Magic[4] = {'T', 'R', 'A', 'W'};

struct Header {
    char magic[4];
    uint32_t width;
    uint32_t height;
};

} // namespace

// The image returned borrows the pixels from bytes without copying them, so that buffer must
// outlive it unchanged.
QImage RawPictureIn(const QByteArray& bytes) {
    Header header;
    if (static_cast<size_t>(bytes.size()) < sizeof header)
        return QImage();
    std::memcpy(&header, bytes.constData(), sizeof header);
    const size_t rowBytes = size_t{header.width} * 4;
    // The size must match exactly: 2 by 3 pixels take 12 + 8 * 3 = 36 bytes, so a file cut short
    // is refused.
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > 16384 || header.height > 16384 ||
        static_cast<size_t>(bytes.size()) != sizeof header + rowBytes * header.height)
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()) + sizeof header,
                  static_cast<int>(header.width), static_cast<int>(header.height),
                  static_cast<qsizetype>(rowBytes), QImage::Format_RGB32);
}

bool WriteRawPicture(const QImage& image, const QString& file) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Header header;
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.width = static_cast<uint32_t>(pixels.width());
    header.height = static_cast<uint32_t>(pixels.height());
    QFile out(file);
    // A null image is refused before the file is opened, so an existing file is not truncated for
    // it.
    if (pixels.isNull() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = out.write(reinterpret_cast<const char*>(&header), sizeof header) ==
                   static_cast<qint64>(sizeof header);
    const qint64 rowBytes = qint64{pixels.width()} * 4;
    for (int y = 0; written && y < pixels.height(); ++y)
        written =
            out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) == rowBytes;
    // Writes are buffered, so a full disk may show only at the flush.
    return written && out.flush();
}

} // namespace platform
