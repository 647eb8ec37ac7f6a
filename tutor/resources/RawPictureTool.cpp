// Build tool: decodes a picture of the artwork into the raw layout the program reads at start.
//   tolmera_rawpicture PICTURE OUT
#include "platform/qt/RawPicture.h"

#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tolmera_rawpicture PICTURE OUT\n");
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "tolmera_rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!platform::WriteRawPicture(picture, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "tolmera_rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
