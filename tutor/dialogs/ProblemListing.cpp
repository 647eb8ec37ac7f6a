/*
 * Writes the problem listing to a printer: a heading, then either the current problem or all
 * problems followed by the totals. Lesson text passes through a style code walker that turns codes
 * into font changes, while the other lines rely on the plain font being in force. Problems count
 * from 1, and the same number indexes the start lines, the student's answers and the answer key.
 */
#include "dialogs/ProblemListing.h"

#include "lesson/Answers.h"
#include "platform/FaceNames.h"
#include "platform/NumberFormat.h"
#include "shared/StyleCodes.h"
#include "shared/Version.h"

#include <algorithm>
#include <cstdio>

namespace tolmera {
namespace {

constexpr double ListingPoints = 12;

void PlainFont(platform::Printer& printer) {
    printer.SetFont(platform::LessonFace, ListingPoints, false, false, false);
}

void Line(platform::Printer& printer, const std::string& text = std::string()) {
    printer.Print(text, true);
}

// Prints a lesson line byte by byte: a style code switches the font and prints nothing.
void LessonLine(platform::Printer& printer, const std::string& line) {
    PlainFont(printer);
    std::string run;
    WalkStyleCodes(
        line,
        [&](const TextStyle& style) {
            // The text gathered so far belongs to the old style, so it must be printed before the
            // font changes.
            if (!run.empty())
                printer.Print(run, false);
            run.clear();
            printer.SetFont(style.face, ListingPoints, false, style.italic, style.underline);
        },
        [&](char c) { run += c; });
    // Printed even when the run is empty, so that a blank lesson line, or one ending in a style
    // code, still ends its line.
    Line(printer, run);
    PlainFont(printer);
}

// Only a single capital letter counts; an empty answer or "a" is listed as "None" and never
// scores.
bool IsChoice(const std::string& answer) {
    return answer == "A" || answer == "B" || answer == "C" || answer == "D";
}

std::string SectionTitle(const ProgramState& state) {
    // CurrentSection counts from 0 and the titles from 1, so section 0 takes title 1. An index out
    // of range gives an empty title.
    int index = state.CurrentSection + 1;
    return index >= 1 && index <= MaxSections ? state.SectionTitles[index] : std::string();
}

std::string Stamp(const char* format, const std::tm& now) {
    char text[32];
    // strftime returns 0 if the text does not fit, which gives an empty string; the two formats
    // used here need only 10 and 8 characters.
    size_t length = std::strftime(text, sizeof text, format, &now);
    return std::string(text, length);
}

void PrintProblem(const ProgramState& state, platform::Printer& printer, int problem) {
    // The text runs from the PROBLEM line up to the line that holds the worked solution.
    int lastLine = std::min<int>(state.LessonLineCount, int(state.LessonLines.size()) - 1);
    // The last line is capped by the line count and by the lines held: with a count of 40 and 30
    // lines held, it is 29. No lines held gives -1, and nothing is printed.
    for (int j = state.ProblemStartLine[problem];
         j >= 0 && j <= lastLine && state.LessonLines[j].find("WORKED") == std::string::npos; ++j)
        LessonLine(printer, state.LessonLines[j]);

    const std::string& answer = state.StudentAnswers[problem];
    Line(printer);
    Line(printer, "YOUR ANSWER:... " + (IsChoice(answer) ? answer : std::string("None")));
    if (state.ReviewSection == 0)
        Line(printer, "CORRECT ANSWER: " + state.AnswerKey[problem]);
    Line(printer, std::string(67, '_'));
    Line(printer);
}

void PrintTotals(const ProgramState& state, platform::Printer& printer) {
    int problems = LastProblem(state);
    int correct = 0;
    // The IsChoice test keeps an unanswered problem from scoring if its key is empty too.
    for (int i = 1; i <= problems; ++i)
        if (IsChoice(state.StudentAnswers[i]) && state.StudentAnswers[i] == state.AnswerKey[i])
            ++correct;
    // Of all problems, answered or not; a lesson without problems has 0.
    int percent = PercentRight(correct, problems);
    Line(printer);
    Line(printer);
    Line(printer, "TOTAL CORRECT ANSWERS = " + platform::PrintedNumber(correct));
    Line(printer, "PERCENTAGE CORRECT ...= " + platform::PrintedNumber(percent) + "%");
}

} // namespace

void PrintProblemListing(const ProgramState& state, bool thisProblemOnly,
                         platform::Printer& printer, const std::tm& now) {
    PlainFont(printer);
    Line(printer);
    Line(printer);
    Line(printer, std::string("TOLMERA 2 v ") + VersionText + "    Problem Listing");
    Line(printer);
    Line(printer, "NAME: " + state.StudentName);
    Line(printer, "SECTION: " + SectionTitle(state));
    Line(printer, "DATE:" + Stamp("%m-%d-%Y", now) + "   TIME:" + Stamp("%H:%M:%S", now));
    Line(printer);

    if (thisProblemOnly) {
        // A current problem out of range leaves just the heading, and the document is still ended
        // below.
        if (state.CurrentProblem >= 1 && state.CurrentProblem <= LastProblem(state))
            PrintProblem(state, printer, state.CurrentProblem);
    } else {
        for (int i = 1; i <= LastProblem(state); ++i)
            PrintProblem(state, printer, i);
        PrintTotals(state, printer);
    }
    printer.EndDoc();
}

void PrintProblemListing(const ProgramState& state, bool thisProblemOnly,
                         platform::Printer& printer) {
    std::time_t now = std::time(nullptr);
    // localtime_r fills this local variable rather than the static buffer that localtime shares
    // between callers.
    std::tm local{};
    localtime_r(&now, &local);
    PrintProblemListing(state, thisProblemOnly, printer, local);
}

} // namespace tolmera
