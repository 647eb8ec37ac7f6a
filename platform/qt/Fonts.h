#pragma once
// Fonts by the face names the tutor uses. "LF" and "LFBOLD" are used when installed, else
// DejaVu Serif and DejaVu Serif Bold stand in; "MS Sans Serif" is DejaVu Sans; "LFMATH" is
// DejaVu Serif.

#include <QFont>
#include <string>

namespace platform {

QFont FaceFont(const std::string& face, double points, bool bold = false, bool italic = false,
               bool underline = false);

} // namespace platform
