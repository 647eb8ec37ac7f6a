#pragma once
// Finding a course's files as the tutor names them: catalogues CHAPTER.1 to CHAPTER.11, and
// beside them the lesson files of their sections, or else the lessons' readable sources in
// lessons/ (the course's form in the source tree).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace lessontool {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes the file whole, replacing it safely as the tutor replaces its own files; false when
// any step fails, the old file then left as it was.
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The entry of dir named name, ignoring case as the tutor's file names do.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& dir,
                                                      const std::string& name);

// The chapter of a catalogue name, "CHAPTER.10" in any case; nothing for other names.
std::optional<int> CatalogueChapter(const std::string& fileName);

// The lesson of a catalogue's section: its lesson file beside the catalogue, or its source.
std::optional<std::filesystem::path> FindSectionLesson(const std::filesystem::path& dir,
                                                       int chapter, int section);

// A readable lesson source (*.txt) rather than a lesson file.
bool IsLessonSource(const std::filesystem::path& file);

// The lesson file's name: the file's name without the ".txt" of a source.
std::string LessonName(const std::filesystem::path& file);

// What a path the author names stands for, as the tool's commands take it.
struct NamedFiles {
    std::function<void(const std::filesystem::path& catalogue, int chapter)> catalogue;
    // A chapter of a course directory without its catalogue, which would lie at file.
    std::function<void(const std::filesystem::path& file, int chapter)> missingCatalogue;
    std::function<void(const std::filesystem::path& lesson)> lesson;
};

// A directory is a course: its catalogues, chapter by chapter. A file is a catalogue by its
// name, or else a lesson. False when the path names nothing that can be read.
bool VisitNamedPath(const std::filesystem::path& path, const NamedFiles& visit);

} // namespace lessontool
