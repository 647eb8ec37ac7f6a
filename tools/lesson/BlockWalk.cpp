/*
 * Walks the lines of a lesson the way its block scans do and collects findings where the order or
 * length of the blocks, or a graph line, would keep text or a graph from being shown as written.
 * Run moves one cursor through the lines; RunBlock advances it from a block's keyword to the
 * keyword of the next block, so a whole group from INSTRUCTIONS to ANSWER is taken in one turn of
 * the outer loop. On the way the line numbers of the problems and answers are gathered for the
 * caller.
 */
#include "BlockWalk.h"

#include "graphs/GraphEquation.h"
#include "lesson/LessonFormat.h"
#include "lesson/ProblemText.h"
#include "panels/PanelLayout.h"
#include "platform/Ansi.h"

#include <cstdint>

namespace lessontool {
namespace {

// The values index Blocks, so both must stay in the same order. A block ends at the keyword of the
// row after it; Answer comes last and is never run as a block, which keeps that look-up inside the
// table.
enum Block { Instructions, Examples, Details, Problem, Worked, Answer };

// graphic is null for a block that has no graph line, and must be tested before it is used.
struct BlockInfo {
    const char* keyword;
    const char* name;
    int shown;           // lines a window shows
    int kept;            // lines the scans keep
    const char* graphic; // the keyword of the block's graphic line
};

// The problem window shows both instruction lines it keeps.
const BlockInfo Blocks[] = {
    {tolmera::InstructionsKeyword, "instructions", tolmera::InstructionLimit,
     tolmera::InstructionLimit, nullptr},
    {tolmera::ExampleKeyword, "examples", tolmera::ExampleShownLines, tolmera::ExampleLimit,
     tolmera::GraphicExampleKeyword},
    {tolmera::DetailKeyword, "details", tolmera::DetailShownLines, tolmera::DetailLimit,
     tolmera::GraphicDetailsKeyword},
    {tolmera::ProblemKeyword, "problem", tolmera::ShownProblemLines, tolmera::ProblemLimit,
     nullptr},
    {tolmera::WorkedKeyword, "worked solution", tolmera::WorkedShownLines, tolmera::WorkedLimit,
     nullptr},
    {tolmera::AnswerKeyword, "answer", 1, 1, nullptr},
};

// SECTION is listed although it has no row in Blocks, so that a section line swallowed by a block
// is reported too.
const char* const Keywords[] = {tolmera::SectionKeyword, tolmera::InstructionsKeyword,
                                tolmera::ExampleKeyword, tolmera::DetailKeyword,
                                tolmera::ProblemKeyword, tolmera::WorkedKeyword,
                                tolmera::AnswerKeyword};

bool Has(const std::string& line, const char* word) {
    return line.find(word) != std::string::npos;
}

// The marker counts in either case and anywhere in the line, so "see b) below" has one.
bool HasChoiceMarker(const std::string& line) {
    std::string upper = platform::UpperAnsi(line);
    return Has(upper, "A)") || Has(upper, "B)") || Has(upper, "C)") || Has(upper, "D)");
}

bool IsBlank(const std::string& line) {
    return platform::TrimBlanks(line).empty();
}

// Serves one walk: the cursor and the findings are not reset, and the lines are held by reference,
// so they must outlive it.
class Walker {
  public:
    Walker(const std::vector<std::string>& lines, int count) : lines_(lines), count_(count) {}

    BlockWalk Run() {
        // This pass runs first, so its findings come before those of the walk and the list is not
        // sorted by line.
        for (int i = 1; i <= count_; ++i)
            CheckKeywordsOfLine(i);
        while (line_ <= count_) {
            int start = line_;
            int first = -1;
            // RunBlock leaves the cursor on the next block's keyword, which the next turn of this
            // loop then matches. A group may begin at a later block: one that starts at PROBLEM
            // runs Problem and then Worked. The cursor may also have passed the last line, hence
            // the range test each time.
            for (int b = Instructions; b <= Worked; ++b) {
                if (line_ <= count_ && Has(Text(line_), Blocks[b].keyword)) {
                    if (first < 0)
                        first = b;
                    RunBlock(static_cast<Block>(b));
                }
            }
            if (line_ <= count_ && Has(Text(line_), tolmera::AnswerKeyword)) {
                if (first < 0)
                    first = Answer;
                out_.answerLines.push_back(line_);
            }
            if (first == Worked || first == Answer)
                Add(start, std::string("a group begins at ") + Blocks[first].keyword +
                               ": it has no PROBLEM before it");
            if (first < 0 && !Has(Text(start), tolmera::SectionKeyword) && !IsBlank(Text(start)))
                Add(start, "text outside any block is never shown");
            // Steps over the ANSWER line, or over a line that began no block; without it the loop
            // would stay on that line for ever.
            ++line_;
        }
        return std::move(out_);
    }

  private:
    const std::string& Text(int line) const { return lines_[static_cast<size_t>(line)]; }
    void Add(int line, std::string message) { out_.findings.push_back({line, std::move(message)}); }

    // One line with two block keywords starts or ends blocks where its text does not mean to.
    void CheckKeywordsOfLine(int line) {
        std::string found;
        for (const char* keyword : Keywords) {
            if (!Has(Text(line), keyword))
                continue;
            // One finding is enough for a line, even if it holds three keywords.
            if (!found.empty()) {
                Add(line, "line holds both " + found + " and " + keyword +
                              "; the scans take every upper-case keyword as a block");
                return;
            }
            found = keyword;
        }
    }

    // A line inside the block that holds another block's keyword (or its own again) shows
    // that the blocks are out of order: the block swallows it.
    void CheckIntruder(Block b, int line) {
        const std::string& text = Text(line);
        for (const char* keyword : Keywords) {
            if (!Has(text, keyword))
                continue;
            std::string stop = Blocks[b + 1].keyword;
            if (keyword == std::string(Blocks[b].keyword)) {
                // A graph line may hold its own block's keyword and is no second start of the
                // block.
                if (Blocks[b].graphic && Has(text, Blocks[b].graphic))
                    continue;
                Add(line, std::string("a second ") + keyword + " line inside the " +
                              Blocks[b].name + " block, which runs until the next line with " +
                              stop + ": a block is missing before it");
            } else if (b == Problem && keyword == std::string(tolmera::AnswerKeyword)) {
                Add(line, "no WORKED block before this ANSWER: the problem block runs on until "
                          "the next line with WORKED");
            } else {
                Add(line, std::string(keyword) + " line inside the " + Blocks[b].name +
                              " block, which runs until the next line with " + stop +
                              ": blocks are out of order");
            }
            // Only the first intruder of a block is reported, since the lines after it are mostly
            // out of place for the same reason.
            reported_ = true;
            return;
        }
    }

    void CheckGraphicLine(Block b, int line) {
        const std::string& text = Text(line);
        if (text.rfind(Blocks[b].graphic, 0) != 0)
            Add(line, std::string(Blocks[b].graphic) +
                          " does not begin the line: the panel draws no graph");
        // The equation is read by the parser in tolmera, and only its failure flag matters here;
        // the other results are dropped.
        std::string equation = text + " ";
        double m = 0, intercept = 0;
        std::string sign;
        int16_t failed = 0;
        tolmera::Relation relation = tolmera::Relation::None;
        tolmera::ParseGraphEquation(equation, m, intercept, sign, failed, relation);
        if (failed)
            Add(line, "the graph's equation has no X: the panel draws the axes alone");
    }

    // The scans keep the first instruction line from its 14th character on.
    void CheckFirstInstructionLine(int line) {
        const std::string& text = Text(line);
        // The index of the blank between the keyword and the text. A line too short to reach it
        // passes, so the keyword alone is accepted.
        const size_t blankAt = tolmera::InstructionTextStart - 1;
        if (text.rfind(tolmera::InstructionsKeyword, 0) != 0 ||
            (text.size() > blankAt && text[blankAt] != ' '))
            Add(line, "the line does not begin with INSTRUCTIONS and one blank: the problem "
                      "window shows it from its 14th character on");
    }

    void RunBlock(Block b) {
        const BlockInfo& info = Blocks[b];
        const char* stop = Blocks[b + 1].keyword;
        int start = line_;
        bool graphicProblem = b == Problem && Has(Text(start), tolmera::GraphicProblemKeyword);
        int kept = 0, firstUnshown = 0, lastGraphic = 0;
        reported_ = false;
        if (b == Problem)
            out_.problemLines.push_back(start);
        if (b == Instructions)
            CheckFirstInstructionLine(start);
        // The count starts with the keyword's own line. If that line also holds the stop word, the
        // block is empty and the next one starts on the same line.
        for (; line_ <= count_ && !Has(Text(line_), stop); ++line_) {
            if (line_ > start && !reported_)
                CheckIntruder(b, line_);
            // Graph lines, and the choice lines of a graphic problem below, are not counted
            // towards the block's length.
            if (info.graphic && Has(Text(line_), info.graphic)) {
                CheckGraphicLine(b, line_);
                lastGraphic = line_;
                continue;
            }
            if (graphicProblem && HasChoiceMarker(Text(line_)))
                continue;
            ++kept;
            // Remembers the first line past the shown ones: with 2 shown, the third counted line
            // is where the finding is placed.
            if (kept == info.shown + 1)
                firstUnshown = line_;
        }
        // After an intruder was reported, the missing end is most likely the same mistake and is
        // not reported again.
        if (line_ > count_ && !reported_)
            Add(start, std::string("the ") + info.name + " block never ends: no line with " + stop +
                           " follows");
        if (lastGraphic != 0 && lastGraphic != line_ - 1)
            Add(lastGraphic, std::string(info.graphic) + " is not the last line of the " +
                                 info.name + " block: the panel does not always draw the graph");
        if (firstUnshown != 0) {
            std::string message =
                std::string("the ") + info.name + " block has " + std::to_string(kept) + " lines; ";
            if (info.shown == info.kept)
                message += "the tutor keeps only " + std::to_string(info.kept);
            else
                message += "only " + std::to_string(info.shown) + " are shown" +
                           (kept > info.kept ? " and " + std::to_string(info.kept) + " kept"
                                             : std::string());
            Add(firstUnshown, message);
        }
    }

    const std::vector<std::string>& lines_;
    int count_;
    int line_ = 1;
    bool reported_ = false;
    BlockWalk out_;
};

} // namespace

// Line numbers are used as indexes, so lines needs count + 1 elements; element 0 is never read,
// and a count of 0 gives an empty result.
BlockWalk WalkBlocks(const std::vector<std::string>& lines, int count) {
    return Walker(lines, count).Run();
}

} // namespace lessontool
