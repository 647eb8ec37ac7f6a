#pragma once
// A chapter's section catalogue: the lesson titles read from CHAPTER.<n>, framed by the
// chapter's two video entries.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

std::string CatalogueFileName(int chapter); // "CHAPTER.10"

// Fills SectionTitles 1..count; on failure beeps, shows "Loading Sections" and sets ok False.
void LoadChapterSections(ProgramState& state, int16_t chapter, bool& ok, int16_t& count);

} // namespace tolmera
