#pragma once
// Lesson tables for the listing; print jobs written to a PDF file in a temporary tree, and the
// file read back as text.

#include "TempDrives.h"
#include "shared/ProgramState.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dialogsprint {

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

// Sets TOLMERA_PRINT_TO (or clears it) for the life of the object.
class PrintTo {
  public:
    explicit PrintTo(const std::optional<std::filesystem::path>& file) {
        if (const char* old = std::getenv("TOLMERA_PRINT_TO"))
            old_ = old;
        if (file)
            setenv("TOLMERA_PRINT_TO", file->c_str(), 1);
        else
            unsetenv("TOLMERA_PRINT_TO");
    }
    ~PrintTo() {
        if (old_)
            setenv("TOLMERA_PRINT_TO", old_->c_str(), 1);
        else
            unsetenv("TOLMERA_PRINT_TO");
    }

  private:
    std::optional<std::string> old_;
};

// The output of a command (pdftotext, pdfinfo).
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

inline std::string PdfText(const std::filesystem::path& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

// A lesson of 36 problems with the data directory C:\TOLMERA made in the temporary tree.
struct PrintCourse {
    PrintCourse() {
        std::filesystem::create_directories(drives.Data());
        Lines lines;
        std::vector<int16_t> starts;
        for (int i = 1; i <= 36; ++i) {
            starts.push_back(static_cast<int16_t>(lines.size() + 1));
            lines.push_back("PROBLEM " + std::to_string(i) +
                            ". The \xB6"
                            "dogs\xBB bark.");
            lines.push_back("A) one   B) two   C) three   D) four");
            lines.push_back("WORKED  Plural.");
            lines.push_back("ANSWER A");
        }
        state = ListingState(lines, starts, std::string(36, 'A'), "AB");
        state.DataDirectory = testsupport::DataDirectory;
    }
    using Lines = std::vector<std::string>;
    testsupport::TempDrives drives;
    tolmera::ProgramState state;
};

} // namespace dialogsprint
