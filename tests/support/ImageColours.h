#pragma once
// Looking for a colour in a drawn picture.

#include <QColor>
#include <QImage>

namespace testsupport {

inline bool HasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace testsupport
