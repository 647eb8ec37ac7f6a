#pragma once
// Rendering one lesson: every view of every problem as a PNG file and the lesson's contact
// sheet NAME.pdf, into one directory. A readable source is packed in memory first, as pack
// does. Loading goes through the one loading place, so lessons are loaded one after another;
// loaded lessons can then be rendered side by side.

#include "Finding.h"
#include "LoadingPlace.h"
#include "shared/ProgramState.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lessontool {

struct LoadedLesson {
    std::filesystem::path file;
    std::unique_ptr<tolmera::ProgramState> state; // none when faults keep it from the tutor
    Findings faults;                              // by file line
};

LoadedLesson LoadForRendering(const std::filesystem::path& file, LoadingPlace& place);

struct LessonRendering {
    int problems = 0;
    int images = 0;
    std::string unwritable; // a file that could not be written, when one could not
};

// Needs a QGuiApplication for the drawing.
LessonRendering RenderLesson(const LoadedLesson& lesson, const std::filesystem::path& dir);

} // namespace lessontool
