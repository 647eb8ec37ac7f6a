#pragma once
// A small course and a student's data directory C:\TOLMERA for the progress tests: lessons
// and catalogues written into the course directory, save files written by the tutor's own
// writer, and a clock set to a fixed day.

#include "LessonBytes.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonLoader.h"
#include "progress/CourseProgress.h"
#include "progress/ProgressDate.h"
#include "progress/Spacing.h"
#include "shared/ProgramState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace progresstest {

using testsupport::SmallLesson;

inline const tolmera::Date Day0 = tolmera::Date(std::chrono::year(2026) / 3 / 10);

inline tolmera::Date Day(int offset) {
    return Day0 + std::chrono::days(offset);
}

struct StudentCourse {
    StudentCourse() {
        std::filesystem::create_directories(Data());
        state.DataDirectory = testsupport::DataDirectory;
    }

    std::filesystem::path Data() const { return drives.Data(); }

    void WriteLesson(int chapter, int section, const std::string& bytes) const {
        testsupport::TempDrives::WriteFile(
            drives.Course() / tolmera::LessonFileName(chapter, section), bytes);
    }

    void WriteCatalogue(int chapter, const std::vector<std::string>& titles) const {
        std::string bytes;
        for (const std::string& title : titles)
            bytes += title + "\r\n";
        testsupport::TempDrives::WriteFile(drives.Course() / ("CHAPTER." + std::to_string(chapter)),
                                           bytes);
    }

    // The save file as the tutor writes it when the student saves these answers.
    void WriteSave(int chapter, int section, const std::vector<std::string>& answers) const {
        tolmera::ProgramState saving;
        saving.DataDirectory = state.DataDirectory;
        saving.CurrentChapter = static_cast<int16_t>(chapter);
        saving.CurrentSection = static_cast<int16_t>(section);
        saving.CurrentProblem = 1;
        for (size_t k = 0; k < answers.size(); ++k)
            saving.StudentAnswers[k + 1] = answers[k];
        tolmera::SaveLessonFile(saving);
    }

    // Chapter 1: "Common Nouns" (keys ABCD) and "Plural Nouns" (AB); chapter 2: "Pronouns"
    // (CCC); the other chapters have no catalogue.
    void WriteTwoChapters() const {
        WriteCatalogue(1, {"Common Nouns", "Plural Nouns"});
        WriteLesson(1, 1, SmallLesson("ABCD"));
        WriteLesson(1, 2, SmallLesson("AB"));
        WriteCatalogue(2, {"Pronouns"});
        WriteLesson(2, 1, SmallLesson("CCC"));
    }

    // The first answer to a problem in a sitting of its lesson, as the lesson stands now.
    static void Answered(tolmera::ProgressBook& book, int chapter, int section, int problem,
                         bool right, tolmera::Date day) {
        tolmera::CourseOutline outline = tolmera::ReadCourseOutline();
        const tolmera::LessonKeys& keys = outline[chapter - 1].lessons[section - 1].keys;
        tolmera::AnswerInLesson(book, {chapter, section, problem}, keys.hashes[problem], right,
                                day);
    }

    testsupport::TempDrives drives;
    testsupport::MessageRecorder messages;
    tolmera::ProgramState state;
};

} // namespace progresstest
