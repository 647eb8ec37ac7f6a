/*
 * Each load writes the given bytes under a fixed name into the private directory, makes that the
 * current directory, and runs the tutor's loader with its messages captured. The current directory
 * and the environment belong to the whole process, so loads must not overlap with each other or
 * with threads that use relative paths.
 */
#include "LoadingPlace.h"

#include "course/SectionCatalogue.h"
#include "lesson/LessonLoader.h"
#include "platform/DosNamespace.h"
#include "platform/Messages.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace lessontool {

LoadingPlace::LoadingPlace() {
    std::string pattern = (fs::temp_directory_path() / "tolmera2-lesson-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern then holds the directory's
    // real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    dir_ = pattern;
    oldCwd_ = fs::current_path();
    // Copied before setenv, which may invalidate the pointer from getenv. It stays empty when the
    // variable was not set, so that the destructor removes it again.
    if (const char* value = std::getenv("TOLMERA_DRIVE_C"))
        oldDriveC_ = value;
    setenv("TOLMERA_DRIVE_C", dir_.c_str(), 1);
}

LoadingPlace::~LoadingPlace() {
    std::error_code ec;
    // The error code keeps a failure from throwing out of the destructor.
    fs::current_path(oldCwd_, ec);
    if (oldDriveC_)
        setenv("TOLMERA_DRIVE_C", oldDriveC_->c_str(), 1);
    else
        unsetenv("TOLMERA_DRIVE_C");
    platform::DosNamespace::Instance().Reset();
    fs::remove_all(dir_, ec);
}

// The loaders read from the current directory; the process's own stays as the caller set it
// between loads, so that relative paths of checked files keep their meaning.
class LoadingPlace::InPlace {
  public:
    explicit InPlace(const LoadingPlace& place) : place_(place) {
        fs::current_path(place_.dir_);
        platform::DosNamespace::Instance().Reset();
    }
    ~InPlace() {
        std::error_code ec;
        fs::current_path(place_.oldCwd_, ec);
    }

  private:
    const LoadingPlace& place_;
};

void LoadingPlace::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush brings out a failed open or a full disk here, before a loader reads a partial
    // file.
    if (!out.flush())
        throw std::runtime_error("cannot write " + (dir_ / name).string());
}

std::unique_ptr<tolmera::ProgramState> LoadingPlace::LoadLesson(const std::string& bytes,
                                                                std::string& failure) {
    // The name must match the chapter and section set below. Each load overwrites the file of the
    // last one.
    Write(tolmera::LessonFileName(1, 1), bytes);
    auto state = std::make_unique<tolmera::ProgramState>();
    state->CurrentChapter = 1;
    state->CurrentSection = 1;
    InPlace here(*this);
    platform::MessageCapture messages;
    tolmera::LoadLessonFile(*state);
    failure = messages.lastText;
    return state;
}

std::optional<int> LoadingPlace::LoadCatalogue(const std::string& bytes) {
    Write(tolmera::CatalogueFileName(1), bytes);
    auto state = std::make_unique<tolmera::ProgramState>();
    bool ok = false;
    int16_t count = 0;
    InPlace here(*this);
    platform::MessageCapture messages;
    tolmera::LoadChapterSections(*state, 1, ok, count);
    if (!ok)
        return std::nullopt;
    // The loader's count is two above the number of sections: 7 means 5 sections.
    return count - 2;
}

} // namespace lessontool
