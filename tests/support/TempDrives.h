#pragma once
// A fresh temporary directory tree mapped as drives for one test: C: is <tmp>/c, and the
// process works in a course directory <tmp>/c/COURSE. The environment and the DOS namespace
// are restored when the fixture ends.

#include <filesystem>
#include <string>

namespace testsupport {

// The student's data directory, as the tests set it in the program's state.
inline constexpr const char* DataDirectory = "C:\\TOLMERA";

class TempDrives {
  public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path DriveC() const { return root_ / "c"; }
    std::filesystem::path Course() const { return root_ / "c" / "COURSE"; }
    // Where the student's data directory DataDirectory lies (made by the test that needs it).
    std::filesystem::path Data() const { return DriveC() / "TOLMERA"; }

    // Maps another drive letter to a new directory <tmp>/<letter> and returns it.
    std::filesystem::path MapDrive(char letter);

    // Writes bytes to a host file, making its directories.
    static void WriteFile(const std::filesystem::path& file, const std::string& bytes);
    static std::string ReadFile(const std::filesystem::path& file);

  private:
    std::filesystem::path root_;
    std::filesystem::path oldCwd_;
};

// A file of the source tree (tests/fixtures, course, ...).
std::filesystem::path SourcePath(const std::string& relative);

} // namespace testsupport
