#pragma once
// The face names the programs ask for: the lesson faces, which lessons and their style codes
// name, and the face of the windows' own labels, buttons and lists. platform/qt/Fonts.h says
// which installed font stands in for each.

namespace platform {

inline constexpr const char* LessonFace = "LF";
inline constexpr const char* LessonBoldFace = "LFBOLD";
inline constexpr const char* LessonMathFace = "LFMATH";
inline constexpr const char* SansSerifFace = "MS Sans Serif";

} // namespace platform
