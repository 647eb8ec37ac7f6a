#include "platform/DosNamespace.h"

#include "platform/Ansi.h"
#include "platform/RuntimeError.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// The root directory of a drive. Assigned from a string rather than from a literal, which GCC 12
// wrongly warns about when it inlines the map's element assignment.
const std::string RootDirectory = "\\";

char UpperDrive(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The entry of dir whose name matches name: the exact name first, then ignoring case.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    // symlink_status does not follow links, so a link whose target is missing still counts as an
    // entry.
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return exact;
    std::string upper = UpperAnsi(name);
    // Where several names differ only in case, the first one the iteration yields wins, and that
    // order is unspecified. A directory that cannot be read gives no match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (UpperAnsi(entry) == upper)
            return it->path();
    }
    return std::nullopt;
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

} // namespace

std::string WithTrailingBackslash(std::string path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

// Empty entries between semicolons are kept, but a final semicolon adds none: "A;;B;" gives "A",
// "" and "B".
std::vector<std::string> PathEntries(const std::string& pathVariable) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < pathVariable.size()) {
        size_t end = pathVariable.find(';', start);
        if (end == std::string::npos)
            end = pathVariable.size();
        entries.push_back(pathVariable.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

DosPathParts SplitFullPath(const std::string& fullPath) {
    DosPathParts parts;
    size_t start = 0;
    if (fullPath.size() >= 2 && fullPath[1] == ':') {
        parts.drive = UpperDrive(fullPath[0]);
        start = 2;
    }
    std::string component;
    for (size_t i = start; i <= fullPath.size(); ++i) {
        if (i == fullPath.size() || fullPath[i] == '\\' || fullPath[i] == '/') {
            if (!component.empty())
                parts.components.push_back(component);
            component.clear();
        } else {
            component += fullPath[i];
        }
    }
    return parts;
}

DosNamespace& DosNamespace::Instance() {
    static DosNamespace instance;
    return instance;
}

DosNamespace::DosNamespace() {
    Reset();
}

void DosNamespace::Reset() {
    roots_.clear();
    currentDirs_.clear();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path dataHome =
        (xdg && *xdg) ? fs::path(xdg) : fs::path(home && *home ? home : "/tmp") / ".local/share";
    roots_['C'] = dataHome / "tolmera2" / "drive_c";
    // Z: spans the whole host tree, which gives a path outside the other drives a DOS name as
    // well.
    roots_['Z'] = "/";
    // Comes after the defaults so that a variable can replace C: or Z: too.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string name = std::string("TOLMERA_DRIVE_") + letter;
        if (const char* value = std::getenv(name.c_str()); value && *value)
            roots_[letter] = fs::path(value);
    }
    std::error_code ec;
    fs::create_directories(roots_['C'], ec); // the default C: exists as a fresh disk would
    fs::path cwd = fs::current_path(ec);
    std::string dos = ToDos(ec ? fs::path("/") : cwd);
    currentDrive_ = dos[0];
    currentDirs_[currentDrive_] = dos.size() > 3 ? dos.substr(2) : "\\";
}

std::optional<fs::path> DosNamespace::DriveRoot(char letter) const {
    auto it = roots_.find(UpperDrive(letter));
    if (it == roots_.end())
        return std::nullopt;
    return it->second;
}

std::string DosNamespace::CurrentDirectory() const {
    auto it = currentDirs_.find(currentDrive_);
    return std::string(1, currentDrive_) + ":" + (it == currentDirs_.end() ? "\\" : it->second);
}

// Works on text alone and does not touch the disk. A path without a leading separator continues
// from its own drive's remembered directory: with \CD remembered for D:, D:X.EXE becomes
// D:\CD\X.EXE, while D:\X.EXE stays as it is. A ".." at the root is ignored, and only a root
// result ends in a backslash.
std::string DosNamespace::FullPath(const std::string& dosPath) const {
    char drive = currentDrive_;
    std::string rest = dosPath;
    if (rest.size() >= 2 && rest[1] == ':' && IsDriveLetter(rest[0])) {
        drive = UpperDrive(rest[0]);
        rest = rest.substr(2);
    }
    std::vector<std::string> parts;
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) {
        auto it = currentDirs_.find(drive);
        parts = SplitFullPath(it == currentDirs_.end() ? "\\" : it->second).components;
    }
    for (const std::string& c : SplitFullPath(rest).components) {
        if (c == ".")
            continue;
        if (c == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(c);
    }
    std::string full = std::string(1, drive) + ":";
    if (parts.empty())
        return full + "\\";
    for (const std::string& c : parts)
        full += "\\" + c;
    return full;
}

// A missing directory on the way is an error, but a missing last component is not: the host path
// then comes back with error 0, so that MakeDirectory can create it. Callers must test for
// existence themselves.
ResolvedPath DosNamespace::Resolve(const std::string& dosPath) const {
    DosPathParts parts = SplitFullPath(FullPath(dosPath));
    auto root = DriveRoot(parts.drive);
    if (!root)
        return {{}, ErrDeviceUnavailable};
    // Names written as they are on the disk need one look-up for the whole path: every
    // component then matches exactly, which is what the walk below would pick first.
    fs::path exact = *root;
    for (const std::string& c : parts.components)
        exact /= AnsiToUtf8(c);
    std::error_code ec;
    // A bare root is left to the directory check below, so that a drive whose root is absent
    // reports ErrDiskNotReady.
    if (!parts.components.empty() &&
        fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return {exact, 0};
    if (!IsDirectory(*root))
        return {{}, ErrDiskNotReady};
    fs::path host = *root;
    for (size_t i = 0; i < parts.components.size(); ++i) {
        std::string name = AnsiToUtf8(parts.components[i]);
        bool last = i + 1 == parts.components.size();
        auto found = FindEntry(host, name);
        if (!last) {
            if (!found || !IsDirectory(*found))
                return {{}, ErrPathNotFound};
            host = *found;
        } else {
            // A name not found is joined as the caller spelled it, below a parent that already has
            // its case from the disk.
            host = found ? *found : host / name;
        }
    }
    return {host, 0};
}

fs::path DosNamespace::HostFor(char drive, const std::string& dirInDrive) const {
    std::string path(1, drive);
    path += ':';
    path += dirInDrive;
    return Resolve(path).host;
}

// Moves the process to the current drive's remembered directory. If that directory no longer
// resolves or cannot be entered, the drive falls back to its root.
void DosNamespace::SyncWorkingDirectory() {
    fs::path host = HostFor(currentDrive_, currentDirs_[currentDrive_]);
    if (host.empty() || chdir(host.c_str()) != 0) {
        currentDirs_[currentDrive_] = RootDirectory;
        if (auto root = DriveRoot(currentDrive_))
            (void)chdir(root->c_str());
    }
}

int DosNamespace::ChangeDrive(char letter) {
    char drive = UpperDrive(letter);
    auto root = DriveRoot(drive);
    if (!IsDriveLetter(letter) || !root)
        return ErrDeviceUnavailable;
    if (!IsDirectory(*root))
        return ErrDiskNotReady;
    currentDrive_ = drive;
    if (!currentDirs_.count(drive))
        currentDirs_[drive] = RootDirectory;
    // Must follow the two assignments above, as it reads the current drive and its directory from
    // them.
    SyncWorkingDirectory();
    return 0;
}

int DosNamespace::ChangeDirectory(const std::string& dosPath) {
    std::string full = FullPath(dosPath);
    ResolvedPath resolved = Resolve(full);
    if (resolved.error)
        return resolved.error;
    if (!IsDirectory(resolved.host))
        return ErrPathNotFound;
    // FullPath results start with a drive letter and a colon, so the first character is the drive
    // and the text from index 2 is the directory.
    char drive = full[0];
    currentDirs_[drive] = full.substr(2);
    // A directory on another drive is only remembered; the process moves there once ChangeDrive
    // selects that drive.
    if (drive == currentDrive_ && chdir(resolved.host.c_str()) != 0)
        return ErrorFromErrno(errno);
    return 0;
}

void DosNamespace::MakeCurrent(const std::string& dosPath) {
    // The drive goes first, so that ChangeDirectory sees it as current and moves the process as
    // well.
    if (dosPath.size() >= 2 && dosPath[1] == ':')
        if (int error = ChangeDrive(dosPath[0]))
            throw RuntimeError(error);
    if (int error = ChangeDirectory(dosPath))
        throw RuntimeError(error);
}

// Makes one level only, so the parent must exist. A file or directory already there gives
// ErrPathFileAccess.
int DosNamespace::MakeDirectory(const std::string& dosPath) {
    ResolvedPath resolved = Resolve(dosPath);
    if (resolved.error)
        return resolved.error;
    std::error_code ec;
    if (fs::symlink_status(resolved.host, ec).type() != fs::file_type::not_found)
        return ErrPathFileAccess;
    if (mkdir(resolved.host.c_str(), 0777) != 0)
        return errno == ENOENT ? ErrPathNotFound : ErrorFromErrno(errno);
    return 0;
}

// True for regular files only, links to them included; a directory or a path that fails to resolve
// gives false.
bool DosNamespace::FileExists(const std::string& dosPath) const {
    ResolvedPath resolved = Resolve(dosPath);
    if (resolved.error)
        return false;
    std::error_code ec;
    return fs::is_regular_file(resolved.host, ec);
}

std::string DosNamespace::ToDos(const fs::path& host) const {
    std::error_code ec;
    // Links are resolved here and in the roots below, so that both sides compare in the same form;
    // the tail of the path need not exist.
    fs::path absolute = fs::weakly_canonical(fs::absolute(host, ec), ec);
    std::string text = absolute.string();
    char bestDrive = 'Z';
    size_t bestLength = 0;
    std::string rest = text;
    for (const auto& [letter, root] : roots_) {
        if (letter == 'Z')
            continue;
        std::string r = fs::weakly_canonical(root, ec).string();
        while (r.size() > 1 && r.back() == '/')
            r.pop_back();
        // The character after the root must be a slash, or /data2 would pass as lying inside
        // /data.
        bool inside = text == r || (text.size() > r.size() && text.compare(0, r.size(), r) == 0 &&
                                    (text[r.size()] == '/' || r == "/"));
        // The longest root wins: with C: at /d and D: at /d/cd, /d/cd/A becomes D:\A and not
        // C:\cd\A.
        if (inside && r.size() > bestLength) {
            bestDrive = letter;
            bestLength = r.size();
            rest = text.substr(r == "/" ? 0 : r.size());
        }
    }
    std::string dos = std::string(1, bestDrive) + ":";
    for (const std::string& c : SplitFullPath(Utf8ToAnsi(rest)).components)
        dos += "\\" + c;
    if (dos.size() == 2)
        dos += "\\";
    return dos;
}

std::string DosNamespace::ProgramDirectory() const {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The link names the running program's file; if it cannot be read, the working directory
    // stands in.
    return ToDos(ec ? fs::current_path(ec) : exe.parent_path());
}

std::string DosNamespace::PathVariable() const {
    const char* path = std::getenv("PATH");
    if (!path || !*path)
        return {};
    std::string hostPath = path, result;
    size_t start = 0;
    bool first = true;
    // The test includes the end itself, so that a trailing colon still yields its empty entry.
    while (start <= hostPath.size()) {
        size_t end = hostPath.find(':', start);
        if (end == std::string::npos)
            end = hostPath.size();
        std::string entry = hostPath.substr(start, end - start);
        // A flag rather than a test for an empty result, since a leading empty entry must still
        // get its semicolon: ":/a" gives ";Z:\a" when no other drive holds /a.
        if (!first)
            result += ";";
        result += entry.empty() ? std::string() : ToDos(entry);
        first = false;
        start = end + 1;
    }
    return result;
}

std::string DosNamespace::WindowsDirectory() {
    const char* setting = std::getenv("TOLMERA_WINDIR");
    std::string full = FullPath(setting && *setting ? setting : "C:\\WINDOWS");
    DosPathParts parts = SplitFullPath(full);
    std::string path = std::string(1, parts.drive) + ":";
    // Each level is made in turn because MakeDirectory needs the parent: C:\W\X takes C:\W, then
    // C:\W\X. Failures are not reported, so the path is returned even if it could not be made.
    for (const std::string& c : parts.components) {
        path += "\\" + c;
        if (!FileExists(path))
            MakeDirectory(path); // made on first use; an existing one reports ErrPathFileAccess
    }
    return full;
}

} // namespace platform
