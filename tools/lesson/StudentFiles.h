#pragma once
// A student's data directory as the report reads it: found below the directories named, its
// files opened without following any symbolic link, each file that cannot be read or parsed
// kept with the reason.

#include "progress/CourseProgress.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lessontool {

struct UnreadableFile {
    std::filesystem::path file;
    std::string reason;
    int chapter = 0; // the lesson of a save file; 0 for the student's other files
    int section = 0;
};

struct StudentFiles {
    std::filesystem::path dir;
    std::string name; // UTF-8: the user record's name, else the directory's owner
    tolmera::ProgressBook book;
    std::map<std::pair<int, int>, tolmera::SavedAnswers> saved; // by chapter and section
    std::vector<UnreadableFile> unreadable;
};

// The data directories at or below root: a directory that holds any of the tutor's files is
// one, and is not searched further. Symbolic links are not followed; a directory that cannot
// be searched is added to unsearchable.
std::vector<std::filesystem::path> FindDataDirectories(const std::filesystem::path& root,
                                                       std::vector<UnreadableFile>& unsearchable);

// Reads the user record, the progress file and the save files of the outline's lessons.
StudentFiles ReadStudentFiles(const std::filesystem::path& dir,
                              const tolmera::CourseOutline& outline);

} // namespace lessontool
