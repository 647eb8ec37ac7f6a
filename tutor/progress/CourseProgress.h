#pragma once
// The course as the progress sees it: every chapter, the lessons of its catalogue with their
// keys, and the student's figures in each.

#include "progress/LessonFigures.h"
#include "progress/LessonKeys.h"
#include "progress/ProgressFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolmera {

struct CourseLesson {
    int chapter = 0;
    int section = 0;
    std::string title; // from the catalogue, Windows-1252
    LessonKeys keys;
};

struct CourseChapter {
    int chapter = 0;
    std::string name;           // "Nouns"
    bool catalogueRead = false; // false: the catalogue is missing or refused
    std::vector<CourseLesson> lessons;
};

using CourseOutline = std::vector<CourseChapter>;

// The eleven chapters of the course in the current directory, read by the tutor's own
// catalogue reader and lesson loader; their failure boxes are held back, since no lesson is
// being opened.
CourseOutline ReadCourseOutline();

struct LessonProgress {
    CourseLesson lesson;
    LessonFigures figures;
};

struct ChapterProgress {
    int chapter = 0;
    std::string name;
    std::vector<LessonProgress> lessons;
    LessonFigures total; // the lessons' figures added up (no problem numbers)
};

using SavedAnswersSource = std::function<std::optional<SavedAnswers>(int chapter, int section)>;

std::vector<ChapterProgress> ProgressOfCourse(const CourseOutline& outline,
                                              const SavedAnswersSource& savedAnswers,
                                              const ProgressBook& book, Date today);

// The answers of a lesson save file in the data directory (a DOS path); nothing when there is
// no directory or file, or the file cannot be read whole. Only reads.
std::optional<SavedAnswers> ReadSavedAnswers(const std::string& dataDirectory, int chapter,
                                             int section);

// The problems due for review today, the longest due first, then in course order. Entries of
// loaded lessons that were edited since are dropped from the book on the way.
std::vector<ProblemPlace> DueForReview(ProgressBook& book, const CourseOutline& outline,
                                       Date today);

} // namespace tolmera
