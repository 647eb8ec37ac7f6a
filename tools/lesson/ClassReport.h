#pragma once
// The class report: for each student each lesson of the course, with the figures the tutor's
// progress window shows, and for each lesson the problems the class missed most often.

#include "StudentFiles.h"
#include "progress/CourseProgress.h"

#include <string>
#include <utility>
#include <vector>

namespace lessontool {

struct ReportRow {
    int chapter = 0; // 0 for a note on a file that belongs to no lesson
    int section = 0;
    std::string lesson; // UTF-8
    tolmera::LessonFigures figures;
    std::string unreadable; // "LESST21.2: Input past end of file"; empty when all was read
};

struct StudentReport {
    std::string name; // UTF-8
    std::filesystem::path dir;
    std::vector<ReportRow> rows; // the course's lessons in order, then notes on other files
};

struct LessonSummary {
    int chapter = 0;
    int section = 0;
    std::string lesson;
    int problems = 0;
    int students = 0;                            // students who answered any problem
    int answered = 0;                            // over all students
    int right = 0;                               // right on the first try, over all students
    std::vector<std::pair<int, int>> mostMissed; // problem and how many missed it, most first
};

struct ChapterSummary {
    int chapter = 0;
    std::string name;
    std::vector<LessonSummary> lessons;
};

struct ClassReport {
    std::vector<StudentReport> students;
    std::vector<ChapterSummary> chapters;
    int unreadableFiles = 0;
};

inline constexpr int MostMissedShown = 3;

ClassReport BuildClassReport(const tolmera::CourseOutline& outline,
                             const std::vector<StudentFiles>& students, tolmera::Date today);

} // namespace lessontool
