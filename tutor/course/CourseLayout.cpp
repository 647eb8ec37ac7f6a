/*
 * Turns chapter numbers and title lengths into the main window's fixed texts and widths.
 */
#include "course/CourseLayout.h"

namespace tolmera {

const char* ChapterName(int chapter) {
    static const char* const names[ChapterCount] = {
        "Nouns",   "Pronouns",  "Verbs",       "Adjectives",         "Adverbs",  "Phrases",
        "Clauses", "Agreement", "Punctuation", "Sentence Structure", "Mechanics"};
    return chapter >= 1 && chapter <= ChapterCount ? names[chapter - 1] : "";
}

std::string ChapterEntry(int chapter) {
    std::string number = std::to_string(chapter);
    if (number.size() < 2)
        number += ' ';
    // Chapter 1 gives 9 characters and so gets 28 blanks; chapter 10 gives 22 and gets 15.
    std::string entry = " " + number + " " + ChapterName(chapter);
    if (entry.size() < 37)
        entry.append(37 - entry.size(), ' ');
    return entry;
}

// Limits are inclusive: 40 characters still get the narrowest pair.
SectionPanelWidths SectionPanelWidthsFor(size_t longestTitle) {
    if (longestTitle <= 40)
        return {4200, 4320};
    if (longestTitle <= 60)
        return {6500, 6620};
    return {7200, 7320};
}

} // namespace tolmera
