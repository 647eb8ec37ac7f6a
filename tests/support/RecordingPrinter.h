#pragma once
// A printer that records the fonts and text it is given, line by line.

#include "RecordedFont.h"
#include "platform/Printer.h"

#include <string>
#include <vector>

namespace testsupport {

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

    Font font;
    std::vector<std::vector<Piece>> lines;
    bool lineEnded = true;
    int lineBreaks = 0;
    int ended = 0;
    bool printedAfterEnd = false;
};

} // namespace testsupport
