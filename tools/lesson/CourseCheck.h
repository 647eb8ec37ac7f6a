#pragma once
// Checks what the author names: lesson files, lesson sources (*.txt), catalogues with the
// lessons they list, and whole course directories (the catalogues CHAPTER.1 to CHAPTER.11 and
// every lesson they list). Findings are written as "file:line: message".

#include "LoadingPlace.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace lessontool {

class CourseCheck {
  public:
    explicit CourseCheck(std::ostream& out) : out_(out) {}

    // False when the path names nothing that can be read.
    bool CheckPath(const std::filesystem::path& path);

    int Findings() const { return findings_; }
    int Chapters() const { return chapters_; }
    int Lessons() const { return lessons_; }
    int Problems() const { return problems_; }

  private:
    void CheckCatalogue(const std::filesystem::path& file, int chapter);
    void CheckLesson(const std::filesystem::path& file);
    void Report(const std::filesystem::path& file, int line, const std::string& message);

    std::ostream& out_;
    LoadingPlace place_;
    int findings_ = 0, chapters_ = 0, lessons_ = 0, problems_ = 0;
};

} // namespace lessontool
