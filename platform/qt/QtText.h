#pragma once
// The Qt boundary of the Windows-1252 strings. Text typed into the program is kept whole: what
// the character set lacks travels as the escapes of Utf8ToAnsiWhole, and is shown again as the
// characters typed.

#include <QString>
#include <string>

namespace platform {

QString FromAnsi(const std::string& ansi);
std::string ToAnsi(const QString& text);

} // namespace platform
