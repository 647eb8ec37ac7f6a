#pragma once
// DOS paths over the host file system: drive letters mapped to host directories, a current
// drive and a current directory per drive, names matched without regard to case.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ResolvedPath {
    std::filesystem::path host;
    int error = 0; // a runtime error number when the path cannot be reached
};

class DosNamespace {
  public:
    // The one namespace of the process, read from the environment on first use.
    static DosNamespace& Instance();

    // Reads the drive settings again and takes the process's working directory as current.
    void Reset();

    // Host directory of a drive: TOLMERA_DRIVE_<L>, C: under the XDG data home, Z: the root.
    std::optional<std::filesystem::path> DriveRoot(char letter) const;

    // The full DOS form of a name taken relative to the current drive and directory,
    // with "." and ".." applied: "C:\TOLMERA\T2SOUND.DAT".
    std::string FullPath(const std::string& dosPath) const;

    // The host path of a DOS path. Every directory on the way must exist; the last
    // component is matched when it exists and kept as written otherwise.
    ResolvedPath Resolve(const std::string& dosPath) const;

    // Each returns 0 or the runtime error number of the failure.
    int ChangeDrive(char letter);
    int ChangeDirectory(const std::string& dosPath);
    int MakeDirectory(const std::string& dosPath);

    // Makes the directory current, and first its drive when it names one; throws RuntimeError
    // with the error of the step that failed.
    void MakeCurrent(const std::string& dosPath);

    // True when the name is an ordinary file (directories do not count).
    bool FileExists(const std::string& dosPath) const;

    char CurrentDrive() const { return currentDrive_; }
    std::string CurrentDirectory() const; // of the current drive, "C:\TOLMERA"

    // DOS form of a host path: the drive whose root holds it (the deepest), else Z:.
    std::string ToDos(const std::filesystem::path& host) const;

    // The directory of the running program, in DOS form.
    std::string ProgramDirectory() const;

    // The host PATH with each entry in DOS form, joined by ";".
    std::string PathVariable() const;

    // The Windows directory (TOLMERA_WINDIR, else C:\WINDOWS), made on first use.
    std::string WindowsDirectory();

  private:
    DosNamespace();
    std::filesystem::path HostFor(char drive, const std::string& dirInDrive) const;
    void SyncWorkingDirectory();

    std::map<char, std::filesystem::path> roots_;
    std::map<char, std::string> currentDirs_; // "\" or "\TOLMERA", per drive
    char currentDrive_ = 'Z';
};

// The path with a "\" at its end, ready for a name to be joined to it: "C:\WINDOWS\". An
// empty path becomes "\", the root of the current drive.
std::string WithTrailingBackslash(std::string path);

// The directories of a PATH value, parted by ";", in order. An empty entry stays in the list
// as an empty string; a ";" at the end of the value adds none.
std::vector<std::string> PathEntries(const std::string& pathVariable);

// Splits a full DOS path into its drive letter and its components.
struct DosPathParts {
    char drive = 0;
    std::vector<std::string> components;
};
DosPathParts SplitFullPath(const std::string& fullPath);

} // namespace platform
