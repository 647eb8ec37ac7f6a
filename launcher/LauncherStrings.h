#pragma once
// The launcher's string rules: no string longer than 255 characters, and the two path
// routines it builds its paths with.

#include <cstddef>
#include <string>

namespace launcher {

inline constexpr std::size_t MaxStringLength = 255;

// The first 255 characters of text, as every assignment and concatenation keeps.
std::string Capped(const std::string& text);

// path unchanged when it is empty or ends in "\" or ":", else path with one "\" appended.
std::string EnsureTrailingBackslash(const std::string& path);

// The directory part of a full file path: D:\CD\LAUNCHER.EXE gives D:\CD, D:\LAUNCHER.EXE
// gives D:\ (a root keeps its backslash) and D:X.EXE gives D: (a bare drive keeps its colon).
std::string DirectoryOfPath(const std::string& path);

} // namespace launcher
