#pragma once
// What the reliability tests share: a course with one lesson and the data directory
// C:\TOLMERA, every writer of the tutor with the message it gives on failure, and a data
// directory that can be made read-only.

#include "LessonBytes.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "shared/ProgramState.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace reliability {

using testsupport::ANSWER;
using testsupport::LessonBytes;
using testsupport::PROBLEM;

struct Course {
    Course();
    std::filesystem::path Data() const { return drives.Data(); }
    std::filesystem::path DataFile(const std::string& name) const { return Data() / name; }
    // The names in the data directory, so that a left-over temporary file shows.
    std::vector<std::string> DataNames() const;

    testsupport::TempDrives drives;
    testsupport::MessageRecorder messages;
    tolmera::ProgramState state;
};

// One of the files the tutor writes: how to write it, how to change what it would write, how
// the tutor reads it back, the value the change touches, and the box title of a failed write
// ("" when it fails in silence).
struct Writer {
    const char* name;
    const char* file;
    std::function<void(tolmera::ProgramState&)> write;
    std::function<void(tolmera::ProgramState&)> change;
    std::function<void(tolmera::ProgramState&)> read;
    std::function<std::string(const tolmera::ProgramState&)> value;
    const char* failureTitle;
};
const std::vector<Writer>& Writers();

// Takes write access to a directory away for the life of the guard, also from root (who
// ignores permission bits) by marking the directory immutable. Works() says whether it took.
class ReadOnlyDirectory {
  public:
    explicit ReadOnlyDirectory(std::filesystem::path dir);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
    bool Works() const { return works_; }

  private:
    void SetImmutable(bool on);
    std::filesystem::path dir_;
    bool works_ = false;
};

} // namespace reliability
