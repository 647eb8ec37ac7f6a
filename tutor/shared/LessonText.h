#pragma once
// Printing one lesson line into a text area or onto paper, as every window that shows lesson
// text does: plain lines whole, marked lines byte by byte with their inline style codes.

#include "platform/Picture.h"

#include <string>

namespace tolmera {

// Prints the line at the surface's current vertical position and ends it. An unmarked line
// starts at plainStart and is printed whole. A marked line starts at the current horizontal
// position: style codes switch the face and print nothing, bytes 32 to 150 print as
// themselves and any other byte prints a blank; afterwards the face is plain "LF" again.
// points is the text size the faces are set in.
void PrintLessonLine(platform::TextSurface& surface, const std::string& line, bool marked,
                     double plainStart, double points);

// The characters of the line as PrintLessonLine prints them, without the faces.
std::string ShownLessonLine(const std::string& line, bool marked);

} // namespace tolmera
