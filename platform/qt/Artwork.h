#pragma once
// A picture of the program's artwork at the scale of the screen: where the screen has more
// than one device pixel to each pixel and the artwork comes drawn at twice the size
// ("name@2x.png" beside "name.png"), that one, standing in the same place at the same size.

#include <QPixmap>
#include <QString>

namespace platform {

QPixmap Artwork(const QString& path);

} // namespace platform
