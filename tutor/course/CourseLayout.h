#pragma once
// The main window's texts and sizes that follow from the course: chapter entries and the
// section panel's width.

#include <string>

namespace tolmera {

inline constexpr int ChapterCount = 11;

const char* ChapterName(int chapter);

// " 1  Nouns", " 10 Sentence Structure", padded with blanks to 37 characters.
std::string ChapterEntry(int chapter);

struct SectionPanelWidths {
    int list;  // SectionsList, twips
    int panel; // Picture2, twips
};

// From the length of the longest title.
SectionPanelWidths SectionPanelWidthsFor(size_t longestTitle);

} // namespace tolmera
