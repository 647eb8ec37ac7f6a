#pragma once
// Small lesson files written by the tests into the temporary course directory.

#include "LessonBytes.h"
#include "TempDrives.h"
#include "lesson/LessonLoader.h"
#include "shared/ProgramState.h"

#include <string>
#include <vector>

namespace lessontest {

using testsupport::ANSWER;
using testsupport::LessonBytes;
using testsupport::PROBLEM;

// Writes the bytes as the lesson of chapter 1, section 1 and loads it into a fresh state.
inline tolmera::ProgramState LoadBytes(const testsupport::TempDrives& drives,
                                       const std::string& bytes, std::string* caption = nullptr) {
    testsupport::TempDrives::WriteFile(drives.Course() / "CHAPTER1.1T", bytes);
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    std::string label = tolmera::LoadLessonFile(state);
    if (caption)
        *caption = label;
    return state;
}

inline tolmera::ProgramState LoadLines(const testsupport::TempDrives& drives,
                                       const std::vector<std::string>& lines) {
    return LoadBytes(drives, LessonBytes(lines));
}

// One complete problem group of text lines.
inline std::vector<std::string> Group(int number, const std::string& key) {
    std::string n = std::to_string(number);
    return {PROBLEM + " " + n + ". Problem text " + n, "A) one   B) two", "WORKED  Solution " + n,
            ANSWER + " " + key};
}

} // namespace lessontest
