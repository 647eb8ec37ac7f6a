#pragma once
// Prints one lesson line into a text surface: a plain line as it stands, a marked line byte by
// byte with its inline style codes switching face and style.

#include "platform/Picture.h"

#include <string>

namespace tolmera {

// Prints the line at the surface's current position and moves on to the next line; the face
// is plain "LF" at the given size afterwards.
void PrintLessonLine(platform::TextSurface& surface, const std::string& line, bool marked,
                     double points);

} // namespace tolmera
