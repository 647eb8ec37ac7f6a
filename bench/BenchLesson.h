#pragma once
// The largest lesson the format allows, written into a fresh directory made current and
// mapped as drive C: 32767 lines and 30 problems.

#include "platform/DosNamespace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LineCount = 32767;
constexpr int LessonProblems = 30;

// Writes the lesson to the file: groups of instructions, examples, details, problem, worked
// solution and answer (always B), padded with detail text to the full size.
inline void WriteBenchLesson(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    const int perGroup = LineCount / LessonProblems;
    for (int k = 1; k <= LessonProblems; ++k) {
        size_t start = lines.size();
        std::string n = std::to_string(k);
        lines.push_back("\x84\x8B"
                        "Choose the word that completes sentence " +
                        n + ".");
        lines.push_back("Read the whole sentence first.");
        lines.push_back("#\x83:  The girls lost \xB6their\xB7 books.");
        lines.push_back("\x82  A pronoun agrees with its antecedent.");
        // Detail lines fill the group to its share; the last group fills the lesson.
        const size_t groupEnd = k == LessonProblems ? LineCount : start + perGroup;
        while (lines.size() + 4 < groupEnd)
            lines.push_back("\x88"
                            "Detail text about\x8B\x87 pronouns, line " +
                            std::to_string(lines.size() + 1) + ".");
        lines.push_back("\x7F " + n + ".  Each of the boys did ___ work.");
        lines.push_back("A) their   B) his   C) them   D) there");
        lines.push_back("\x81  Each is singular, so the pronoun is his.");
        lines.push_back("\x80 B");
    }
    std::ofstream out(file, std::ios::binary);
    out << lines.size() << "\r\n";
    for (const std::string& line : lines)
        out << line << "\r\n";
}

// CHAPTER1.1T in a fresh directory made current and mapped as drive C.
class BenchLesson {
  public:
    BenchLesson() {
        dir_ =
            std::filesystem::temp_directory_path() / ("lesson_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        setenv("TOLMERA_DRIVE_C", dir_.c_str(), 1);
        std::filesystem::current_path(dir_);
        platform::DosNamespace::Instance().Reset();
        WriteBenchLesson(File());
    }
    ~BenchLesson() { std::filesystem::remove_all(dir_); }

    std::filesystem::path File() const { return dir_ / "CHAPTER1.1T"; }

  private:
    std::filesystem::path dir_;
};

inline BenchLesson& Lesson() {
    static BenchLesson lesson;
    return lesson;
}

} // namespace
