#pragma once
// Fonts by the face names the tutor uses. "LF" and "LFBOLD" are used when installed, else
// Liberation Serif (or DejaVu Serif) and its bold stand in; "MS Sans Serif" is DejaVu Sans;
// "LFMATH" is the serif stand-in.

#include "platform/FaceNames.h"

#include <QFont>
#include <string>

namespace platform {

QFont FaceFont(const std::string& face, double points, bool bold = false, bool italic = false,
               bool underline = false);

// SansSerifFace at a size, regular or bold.
QFont SansSerifFont(double points, bool bold = false);

} // namespace platform
