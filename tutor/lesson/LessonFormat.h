#pragma once
// The bytes of a lesson file that are not plain text: the block keywords the scans look for,
// the keywords of graph lines, and the token bytes 127 to 139 that stand for a keyword or a word
// (127 to 135) or for a run of blanks (136 to 139). The loader expands the tokens; the lesson tool
// packs, unpacks and checks lessons with the same tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace tolmera {

// The count line that starts the file is a 16-bit number of lines.
inline constexpr int MaxLessonLines = std::numeric_limits<int16_t>::max();

// The keywords that start the blocks of a lesson, as the scans find them in a line.
inline constexpr const char* SectionKeyword = "SECTION";
inline constexpr const char* InstructionsKeyword = "INSTRUCTIONS";
inline constexpr const char* ExampleKeyword = "EXAMPLE";
inline constexpr const char* DetailKeyword = "DETAIL";
inline constexpr const char* ProblemKeyword = "PROBLEM";
inline constexpr const char* WorkedKeyword = "WORKED";
inline constexpr const char* AnswerKeyword = "ANSWER";

// The first instruction line's text starts after "INSTRUCTIONS" and one blank.
inline constexpr std::size_t InstructionTextStart = 13;

// The keywords of the lines that give a graph's equation in an example, details or problem.
inline constexpr const char* GraphicExampleKeyword = "GEXAMPLE";
inline constexpr const char* GraphicDetailsKeyword = "GDETAILS";
inline constexpr const char* GraphicProblemKeyword = "GPROBLEM";

inline constexpr unsigned char FirstToken = 127;
inline constexpr unsigned char ProblemToken = 127;
inline constexpr unsigned char AnswerToken = 128;
inline constexpr unsigned char FirstBlanksToken = 136;
inline constexpr unsigned char LastToken = 139;

// The words of tokens 127 to 135, in token order.
inline constexpr std::array<const char*, FirstBlanksToken - FirstToken> TokenWords = {
    ProblemKeyword,      AnswerKeyword,  WorkedKeyword, DetailKeyword, ExampleKeyword,
    InstructionsKeyword, SectionKeyword, "None",        "these"};

// The blanks of tokens 136 to 139, in token order.
inline constexpr std::array<int, LastToken - FirstBlanksToken + 1> TokenBlanks = {7, 5, 3, 2};

constexpr bool IsToken(unsigned char byte) {
    return byte >= FirstToken && byte <= LastToken;
}

constexpr bool IsBlanksToken(unsigned char byte) {
    return byte >= FirstBlanksToken && byte <= LastToken;
}

// The word of a token 127 to 135.
constexpr const char* TokenWord(unsigned char token) {
    return TokenWords[token - FirstToken];
}

// The number of blanks of a token 136 to 139.
constexpr int TokenBlankCount(unsigned char token) {
    return TokenBlanks[token - FirstBlanksToken];
}

} // namespace tolmera
