/*
 * Both directions pass through UTF-8, the encoding QString uses for its std::string conversions.
 */
#include "platform/qt/QtText.h"

#include "platform/Ansi.h"

namespace platform {

QString FromAnsi(const std::string& ansi) {
    return QString::fromStdString(AnsiWholeToUtf8(ansi));
}

std::string ToAnsi(const QString& text) {
    return Utf8ToAnsiWhole(text.toStdString());
}

} // namespace platform
