#pragma once
// A chapter's section catalogue: the lesson titles read from CHAPTER.<n>, framed by the
// chapter's two video entries.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

std::string CatalogueFileName(int chapter); // "CHAPTER.10"

// The rows of the section list, from 0, for a chapter of count entries: the introduction
// video first, then the lessons, section 1 in row 1, and the application problem video last.
inline constexpr int IntroductionVideoRow = 0;
constexpr int ApplicationVideoRow(int count) {
    return count - 1;
}
constexpr int LastLessonRow(int count) {
    return count - 2;
}

// Fills SectionTitles 1..count; on failure beeps, shows "Loading Sections" and sets ok False.
void LoadChapterSections(ProgramState& state, int16_t chapter, bool& ok, int16_t& count);

} // namespace tolmera
