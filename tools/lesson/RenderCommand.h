#pragma once
// The render command: every view of every lesson named (lesson files, sources, catalogues,
// course directories) as PNG files and a contact sheet per lesson.

#include <ostream>
#include <string>
#include <vector>

namespace lessontool {

inline constexpr int RenderDone = 0;
inline constexpr int RenderFaults = 1;
inline constexpr int RenderBadUsage = 2;

// args are those after "render": paths, "-o DIR" and "-q". Faults go to err as
// "file:line: message", with the progress unless -q is given. Needs a QGuiApplication.
int RunRender(const std::vector<std::string>& args, std::ostream& err);

} // namespace lessontool
