#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family);
}

} // namespace

QFont FaceFont(const std::string& face, double points, bool bold, bool italic, bool underline) {
    QString family = QString::fromStdString(face);
    bool faceBold = false;
    if (face == LessonFace || face == LessonBoldFace || face == LessonMathFace) {
        static const bool haveLF = Installed(LessonFace);
        static const bool haveLFBold = Installed(LessonBoldFace);
        // Liberation Serif keeps the proportions of the serif faces the lesson windows were
        // laid out for (15 lines fill a worked-solution view); DejaVu Serif runs taller.
        static const QString serif =
            Installed("Liberation Serif") ? QString("Liberation Serif") : QString("DejaVu Serif");
        if (face == LessonBoldFace && !haveLFBold) {
            family = serif;
            faceBold = true;
        } else if ((face == LessonFace && !haveLF) || face == LessonMathFace) {
            family = serif;
        }
    } else if (face == SansSerifFace) {
        family = "DejaVu Sans";
    }
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold || faceBold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont SansSerifFont(double points, bool bold) {
    return FaceFont(SansSerifFace, points, bold);
}

} // namespace platform
