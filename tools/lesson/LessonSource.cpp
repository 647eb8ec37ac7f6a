/*
 * Packing encodes each line first and only then puts in the token bytes, because the encoder
 * rejects every character whose own byte is a token. Errors from all lines are gathered in one
 * list, and a single one leaves the packed bytes empty. Unpacking expands tokens while the text is
 * still bytes and then turns the line into UTF-8. A blanks token comes back as plain spaces, which
 * packing leaves as spaces.
 */
#include "LessonSource.h"

#include "RawLines.h"
#include "lesson/LessonFormat.h"
#include "platform/Ansi.h"

namespace lessontool {
namespace {

// One UTF-8 line to Windows-1252, with an error for every character the loader would misread.
std::string EncodeLine(const std::string& line, int lineNumber, std::vector<SourceError>& errors) {
    std::string out;
    int column = 0;
    // NextCodePoint alone moves i on, past invalid bytes too; the loop has no step of its own.
    for (size_t i = 0; i < line.size();) {
        ++column;
        size_t start = i;
        char32_t codePoint;
        if (!platform::NextCodePoint(line, i, codePoint)) {
            errors.push_back({lineNumber, column, "not valid UTF-8"});
            continue;
        }
        std::string ch = line.substr(start, i - start);
        std::string byte = platform::Utf8ToAnsi(ch);
        unsigned char b = static_cast<unsigned char>(byte[0]);
        if (byte == "?" && ch != "?") {
            errors.push_back({lineNumber, column, "\"" + ch + "\" has no Windows-1252 byte"});
            continue;
        }
        // The euro sign, for instance, is byte 128 in Windows-1252, which is the ANSWER token, so
        // it is refused here.
        if (tolmera::IsToken(b)) {
            errors.push_back({lineNumber, column,
                              "\"" + ch + "\" is byte " + std::to_string(b) +
                                  ", which the tutor reads as a keyword or blanks"});
            continue;
        }
        out += byte;
    }
    return out;
}

// The first spelled-out word of a token becomes the token.
void ReplaceFirst(std::string& line, unsigned char token) {
    const std::string word = tolmera::TokenWord(token);
    // The word is found wherever it stands, even inside a longer one; a second occurrence in the
    // line stays spelled out.
    size_t at = line.find(word);
    if (at != std::string::npos)
        line.replace(at, word.size(), 1, static_cast<char>(token));
}

} // namespace

PackResult Pack(const std::string& source) {
    PackResult result;
    std::vector<std::string> lines = SplitLines(source);
    std::string body;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = EncodeLine(lines[i], static_cast<int>(i + 1), result.errors);
        ReplaceFirst(line, tolmera::ProblemToken);
        ReplaceFirst(line, tolmera::AnswerToken);
        body += line + "\r\n";
    }
    if (lines.size() > tolmera::MaxLessonLines)
        result.errors.push_back(
            {tolmera::MaxLessonLines + 1, 1,
             "a lesson holds at most " + std::to_string(tolmera::MaxLessonLines) + " lines"});
    // The count comes from the split lines, so an empty source packs to "0" and a line end.
    if (result.errors.empty())
        result.bytes = std::to_string(lines.size()) + "\r\n" + body;
    return result;
}

std::string Unpack(const std::string& lessonFile) {
    std::vector<std::string> lines = SplitLines(lessonFile);
    std::string out;
    for (size_t i = 1; i < lines.size(); ++i) { // line 0 is the count line
        std::string expanded;
        for (unsigned char c : lines[i]) {
            if (tolmera::IsBlanksToken(c))
                expanded.append(tolmera::TokenBlankCount(c), ' ');
            else if (tolmera::IsToken(c))
                expanded += tolmera::TokenWord(c);
            else
                expanded += static_cast<char>(c);
        }
        out += platform::AnsiToUtf8(expanded) + "\n";
    }
    return out;
}

} // namespace lessontool
