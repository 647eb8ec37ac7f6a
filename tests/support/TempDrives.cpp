/*
 * Sets up and takes down process-wide state for a test: a temporary tree, the environment
 * variables that map drives onto it, and the working directory. Directories and variables are
 * changed first and the DOS namespace is reset last. Two fixtures alive at once would overwrite
 * each other's settings.
 */
#include "TempDrives.h"

#include "platform/DosNamespace.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

void ClearDriveSettings() {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        unsetenv((std::string("TOLMERA_DRIVE_") + letter).c_str());
    unsetenv("TOLMERA_WINDIR");
    unsetenv("TOLMERA_WINVER");
}

} // namespace

TempDrives::TempDrives() {
    // mkdtemp replaces the six X's in place, so the pattern must be writable and holds the real
    // path afterwards.
    std::string pattern = (fs::temp_directory_path() / "tolmera-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    oldCwd_ = fs::current_path();
    fs::create_directories(Course());
    ClearDriveSettings();
    setenv("TOLMERA_DRIVE_C", DriveC().c_str(), 1);
    fs::current_path(Course());
    platform::DosNamespace::Instance().Reset();
}

TempDrives::~TempDrives() {
    // The error_code overloads keep a failed clean-up from throwing out of the destructor.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    ClearDriveSettings();
    // Give back write permission that a test may have taken away, then remove the tree.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator does not visit root_ itself.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
    platform::DosNamespace::Instance().Reset();
}

fs::path TempDrives::MapDrive(char letter) {
    // Pass an upper-case letter: 'D' gives root_/d and TOLMERA_DRIVE_D, and ClearDriveSettings
    // unsets only the names A to Z.
    fs::path dir = root_ / std::string(1, static_cast<char>(std::tolower(letter)));
    fs::create_directories(dir);
    setenv((std::string("TOLMERA_DRIVE_") + letter).c_str(), dir.c_str(), 1);
    platform::DosNamespace::Instance().Reset();
    return dir;
}

void TempDrives::WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDrives::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path SourcePath(const std::string& relative) {
    const char* root = std::getenv("TOLMERA_TEST_SOURCE_DIR");
    // Without the variable the path is relative to the working directory, which a live TempDrives
    // has moved to its course directory.
    return fs::path(root ? root : ".") / relative;
}

} // namespace testsupport
