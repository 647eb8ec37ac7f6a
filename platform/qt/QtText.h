#pragma once
// The Qt boundary of the Windows-1252 strings.

#include <QString>
#include <string>

namespace platform {

QString FromAnsi(const std::string& ansi);
std::string ToAnsi(const QString& text);

} // namespace platform
