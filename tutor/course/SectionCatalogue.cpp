/*
 * Builds a chapter's section list in the shared ProgramState, reading one lesson title per
 * catalogue line between two fixed video entries.
 */
#include "course/SectionCatalogue.h"

#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"

namespace tolmera {

std::string CatalogueFileName(int chapter) {
    return "CHAPTER." + std::to_string(chapter);
}

void LoadChapterSections(ProgramState& state, int16_t chapter, bool& ok, int16_t& count) {
    count = 0;
    try {
        platform::SequentialReader in(CatalogueFileName(chapter));
        state.SectionTitles[1] = "Chapter Introduction (video)";
        count = 1;
        for (int place = 2; place <= MaxSections; ++place) {
            std::string line = platform::TrimBlanks(in.ReadLine());
            // Only one leading mark is dropped, and only after trimming, so blanks before it do
            // not hide it.
            if (!line.empty() && line[0] == '#')
                line.erase(0, 1);
            state.SectionTitles[place] = line;
            ++count;
            if (in.Eof())
                break;
        }
        // Makes room for the closing entry: three catalogue lines fill places 2 to 4, and the
        // video goes to 5.
        ++count;
        // A 19th catalogue line leaves no place for the closing video entry.
        if (count > MaxSections)
            throw platform::RuntimeError(platform::ErrSubscriptOutOfRange);
        state.SectionTitles[count] = "Application Problem (video)";
        ok = true;
    } catch (const platform::RuntimeError&) {
        platform::ReportFailure("Can't find disk information. ", "Loading Sections",
                                platform::MB_ICONSTOP);
        // count and titles already written stay as they are, so callers must test ok before using
        // them.
        ok = false;
    }
}

} // namespace tolmera
