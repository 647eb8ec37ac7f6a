#include "LessonSource.h"

#include "platform/Ansi.h"

namespace lessontool {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start =
            end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// One UTF-8 line to Windows-1252, with an error for every character the loader would misread.
std::string EncodeLine(const std::string& line, int lineNumber, std::vector<SourceError>& errors) {
    std::string out;
    int column = 0;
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
        if (b >= 127 && b <= 139) {
            errors.push_back({lineNumber, column,
                              "\"" + ch + "\" is byte " + std::to_string(b) +
                                  ", which the tutor reads as a keyword or blanks"});
            continue;
        }
        out += byte;
    }
    return out;
}

void ReplaceFirst(std::string& line, const std::string& word, char token) {
    size_t at = line.find(word);
    if (at != std::string::npos)
        line.replace(at, word.size(), 1, token);
}

} // namespace

PackResult Pack(const std::string& source) {
    PackResult result;
    std::vector<std::string> lines = SplitLines(source);
    std::string body;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = EncodeLine(lines[i], static_cast<int>(i + 1), result.errors);
        ReplaceFirst(line, "PROBLEM", '\x7f');
        ReplaceFirst(line, "ANSWER", '\x80');
        body += line + "\r\n";
    }
    if (lines.size() > 32767)
        result.errors.push_back({32768, 1, "a lesson holds at most 32767 lines"});
    if (result.errors.empty())
        result.bytes = std::to_string(lines.size()) + "\r\n" + body;
    return result;
}

std::string Unpack(const std::string& lessonFile) {
    static const char* const words[] = {"PROBLEM",      "ANSWER",  "WORKED", "DETAIL", "EXAMPLE",
                                        "INSTRUCTIONS", "SECTION", "None",   "these"};
    static const int blanks[] = {7, 5, 3, 2};
    std::vector<std::string> lines = SplitLines(lessonFile);
    std::string out;
    for (size_t i = 1; i < lines.size(); ++i) { // line 0 is the count line
        std::string expanded;
        for (unsigned char c : lines[i]) {
            if (c >= 127 && c <= 135)
                expanded += words[c - 127];
            else if (c >= 136 && c <= 139)
                expanded.append(blanks[c - 136], ' ');
            else
                expanded += static_cast<char>(c);
        }
        out += platform::AnsiToUtf8(expanded) + "\n";
    }
    return out;
}

} // namespace lessontool
