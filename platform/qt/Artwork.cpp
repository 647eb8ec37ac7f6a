/*
 * Loads a picture, choosing an existing @2x file when the application's pixel ratio is above 1.
 */
#include "platform/qt/Artwork.h"

#include <QFile>
#include <QGuiApplication>

namespace platform {

QPixmap Artwork(const QString& path) {
    if (qApp && qApp->devicePixelRatio() > 1) {
        QString sharp = path;
        qsizetype dot = sharp.lastIndexOf('.');
        sharp.insert(dot < 0 ? sharp.size() : dot, QStringLiteral("@2x"));
        if (QFile::exists(sharp)) {
            QPixmap pixmap(sharp);
            pixmap.setDevicePixelRatio(2);
            return pixmap;
        }
    }
    return QPixmap(path);
}

} // namespace platform
