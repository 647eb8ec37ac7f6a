#pragma once
// A printer that records the fonts and text it is given, and a fixture of lesson tables for
// the listing.

#include "platform/Printer.h"
#include "shared/ProgramState.h"

#include <string>
#include <vector>

namespace dialogsprint {

struct Font {
    std::string face;
    double points;
    bool bold, italic, underline;
    bool operator==(const Font&) const = default;
};

// One piece of printed text with the font it was printed in.
struct Piece {
    Font font;
    std::string text;
    bool operator==(const Piece&) const = default;
};

class RecordingPrinter : public platform::Printer {
  public:
    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override {
        font = {face, points, bold, italic, underline};
    }
    void Print(const std::string& text, bool endLine) override {
        if (lines.empty() || lineEnded)
            lines.emplace_back();
        lineEnded = endLine;
        if (!text.empty())
            lines.back().push_back({font, text});
        if (endLine)
            ++lineBreaks;
        if (ended)
            printedAfterEnd = true;
    }
    void EndDoc() override { ++ended; }

    // The text of each printed line.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            std::string text;
            for (const Piece& piece : line)
                text += piece.text;
            texts.push_back(text);
        }
        return texts;
    }

    Font font{"", 0, false, false, false};
    std::vector<std::vector<Piece>> lines;
    bool lineEnded = true;
    int lineBreaks = 0;
    int ended = 0;
    bool printedAfterEnd = false;
};

inline const Font Plain{"LF", 12, false, false, false};

// Lesson lines from 1; problem p starts at starts[p-1]. Keys and answers one letter per
// problem, '-' for none.
inline tolmera::ProgramState ListingState(const std::vector<std::string>& lines,
                                          const std::vector<int16_t>& starts,
                                          const std::string& keys, const std::string& answers) {
    tolmera::ProgramState state;
    state.LessonLines.assign(1, std::string());
    state.LessonLines.insert(state.LessonLines.end(), lines.begin(), lines.end());
    state.LessonLineCount = static_cast<int16_t>(lines.size());
    state.ProblemCount = static_cast<int16_t>(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        state.ProblemStartLine[i + 1] = starts[i];
        state.AnswerKey[i + 1] = std::string(1, keys[i]);
        if (i < answers.size() && answers[i] != '-')
            state.StudentAnswers[i + 1] = std::string(1, answers[i]);
    }
    state.CurrentProblem = 1;
    state.CurrentSection = 1;
    state.SectionTitles[2] = "Subject and verb";
    state.StudentName = "Smith, Ann";
    return state;
}

} // namespace dialogsprint
