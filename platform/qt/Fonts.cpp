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
    if (face == "LF" || face == "LFBOLD" || face == "LFMATH") {
        static const bool haveLF = Installed("LF");
        static const bool haveLFBold = Installed("LFBOLD");
        if (face == "LFBOLD" && !haveLFBold) {
            family = "DejaVu Serif";
            faceBold = true;
        } else if ((face == "LF" && !haveLF) || face == "LFMATH") {
            family = "DejaVu Serif";
        }
    } else if (face == "MS Sans Serif") {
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

} // namespace platform
