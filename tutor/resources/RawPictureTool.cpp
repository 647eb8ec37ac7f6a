// Build tool: decodes a picture of the artwork into the raw bands the program draws it from,
// and writes the resource file that lists them under /art/NAME/0, /art/NAME/1, ...
//   tolmera_rawpicture PICTURE DIR NAME   (writes DIR/NAME.N.raw and DIR/NAME.qrc)
#include "platform/qt/RawPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tolmera_rawpicture PICTURE DIR NAME\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "tolmera_rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    // Each band is compressed on its own, and unpacked by Qt as it is read.
    QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n";
    for (int band = 0; band * platform::RawBandRows < picture.height(); ++band) {
        const QString file = QString("%1.%2.raw").arg(name).arg(band);
        const QImage rows = picture.copy(
            0, band * platform::RawBandRows, picture.width(),
            std::min(platform::RawBandRows, picture.height() - band * platform::RawBandRows));
        if (!platform::WriteRawPicture(rows, dir.filePath(file))) {
            std::fprintf(stderr, "tolmera_rawpicture: cannot write %s\n", qPrintable(file));
            return 1;
        }
        qrc += QString("  <file alias=\"%1/%2\" compression-algorithm=\"zstd\" "
                       "compress=\"19\">%3</file>\n")
                   .arg(name)
                   .arg(band)
                   .arg(file);
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile out(dir.filePath(name + ".qrc"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(qrc.toUtf8()) != qrc.toUtf8().size() || !out.flush()) {
        std::fprintf(stderr, "tolmera_rawpicture: cannot write %s.qrc\n", qPrintable(name));
        return 1;
    }
    return 0;
}
