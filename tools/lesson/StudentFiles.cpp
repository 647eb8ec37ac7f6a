/*
 * Finds the directories that hold a student's files and reads each into one StudentFiles. The
 * search goes down from a root and stops at a directory holding one of the tutor's file names. The
 * reading opens that directory once and takes the user record, the progress file and the save file
 * of each lesson in the outline through the same descriptor, matching names without regard to
 * case. An absent file is passed over; one that cannot be read, or whose progress or answers
 * cannot be parsed, is listed with its reason, and the rest is still read.
 */
#include "StudentFiles.h"

#include "lesson/LessonFiles.h"
#include "platform/Ansi.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

// The tutor's files are small; anything larger is not one of them.
constexpr off_t MaxFileBytes = 1 << 20;
// The root is at depth 0; directories at depth 32 are still looked into, but not those below them.
constexpr int MaxSearchDepth = 32;

const char* const kUserRecord = "TOLMERA2.DAT";

bool IsTutorFileName(const std::string& name) {
    std::string upper = platform::UpperAnsi(name);
    if (upper == kUserRecord || upper == tolmera::ProgressFileName || upper == "RESUMET2.DAT" ||
        upper == "T2SOUND.DAT")
        return true;
    // LESST2<chapter>.<section>
    const std::string prefix = "LESST2";
    if (upper.rfind(prefix, 0) != 0)
        return false;
    // For lesst23.12 the parts are 3 and 12; LESST2.1 is refused, as no chapter stands before the
    // dot.
    size_t dot = upper.find('.', prefix.size());
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    return dot != std::string::npos && digits(upper.substr(prefix.size(), dot - prefix.size())) &&
           digits(upper.substr(dot + 1));
}

// The names in a directory, by their upper-case form, as the tutor matches names.
std::map<std::string, std::string> NamesIgnoringCase(int dirFd) {
    std::map<std::string, std::string> names;
    // closedir closes the descriptor handed to fdopendir, so a duplicate is handed over and dirFd
    // stays open for the caller. The two share one read position: a second listing through dirFd
    // would start where this one ended.
    int listFd = dup(dirFd);
    DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            close(listFd);
        return names;
    }
    while (dirent* entry = readdir(dir)) {
        // Where two names differ in case only, the one written as the tutor writes it wins.
        std::string name = entry->d_name, upper = platform::UpperAnsi(name);
        auto [place, added] = names.emplace(upper, name);
        if (!added && name == upper)
            place->second = name;
    }
    closedir(dir);
    return names;
}

// Either bytes is set or reason says why not.
struct ReadResult {
    std::optional<std::string> bytes;
    std::string reason;
};

// A file of the directory, opened without following a link and read whole when it is an
// ordinary file of a sensible size.
ReadResult ReadEntry(int dirFd, const std::string& name) {
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer. The checks below are made
    // on the open descriptor, so they hold for the very file that is read, whatever the name comes
    // to stand for meanwhile.
    int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, errno == ELOOP ? "a symbolic link, not followed"
                                             : std::string(std::strerror(errno))};
    struct stat st {};
    ReadResult result;
    if (fstat(fd, &st) != 0) {
        result.reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.reason = "not an ordinary file";
    } else if (st.st_size > MaxFileBytes) {
        result.reason = "too large for a file of the tutor";
    } else {
        result.bytes = platform::ReadOpenFile(fd, static_cast<size_t>(st.st_size));
        if (!result.bytes)
            result.reason = std::strerror(errno);
    }
    close(fd);
    return result;
}

std::string OwnerName(int dirFd) {
    struct stat st {};
    if (fstat(dirFd, &st) != 0)
        return "unknown";
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // The call returns 0 with found null when the user has no entry, hence both tests. The name
    // lies in buffer, so it is copied out on return.
    if (getpwuid_r(st.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return found->pw_name;
    return "uid " + std::to_string(st.st_uid);
}

// The name on the third line of the user record; empty when there is none.
std::string RecordName(const std::string& bytes) {
    try {
        platform::SequentialReader in = platform::SequentialReader::OfBytes(bytes);
        in.ReadLine();
        in.ReadLine();
        return platform::AnsiToUtf8(platform::TrimBlanks(in.ReadLine()));
    } catch (const platform::RuntimeError&) {
        return std::string(); // a short record holds no name, as the tutor reads it
    }
}

void Search(const fs::path& dir, int depth, std::vector<fs::path>& found,
            std::vector<UnreadableFile>& unsearchable) {
    std::error_code ec;
    std::vector<fs::path> subdirectories;
    bool isDataDirectory = false;
    fs::directory_iterator it(dir, ec);
    // An error in opening or stepping ends the loop, and what was seen up to then is dropped for a
    // note in unsearchable.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsTutorFileName(it->path().filename().string()))
            isDataDirectory = true;
        // symlink_status does not follow links, so linked directories are not entered and a link
        // back up cannot send the search round again. typeError is kept apart from ec, so one
        // entry whose type cannot be had does not spoil the listing.
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::directory)
            subdirectories.push_back(it->path());
    }
    if (ec) {
        unsearchable.push_back({dir, "cannot be searched: " + ec.message()});
        return;
    }
    if (isDataDirectory) {
        found.push_back(dir);
        return;
    }
    if (depth >= MaxSearchDepth)
        return;
    // The order of a listing is unspecified; sorting makes the results come in the same order each
    // time.
    std::sort(subdirectories.begin(), subdirectories.end());
    for (const fs::path& sub : subdirectories)
        Search(sub, depth + 1, found, unsearchable);
}

} // namespace

std::vector<fs::path> FindDataDirectories(const fs::path& root,
                                          std::vector<UnreadableFile>& unsearchable) {
    std::vector<fs::path> found;
    Search(root, 0, found, unsearchable);
    return found;
}

StudentFiles ReadStudentFiles(const fs::path& dir, const tolmera::CourseOutline& outline) {
    StudentFiles student;
    student.dir = dir;
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        student.name = dir.string();
        student.unreadable.push_back({dir, std::strerror(errno)});
        return student;
    }
    std::map<std::string, std::string> names = NamesIgnoringCase(dirFd);
    // Each file of the tutor that is there: nothing when it is absent, else its bytes or,
    // when they cannot be had, the reason kept against the file.
    auto read = [&](const std::string& tutorName, int chapter,
                    int section) -> std::optional<std::string> {
        // The keys are in upper case, so tutorName must be too.
        auto name = names.find(tutorName);
        if (name == names.end())
            return std::nullopt;
        ReadResult result = ReadEntry(dirFd, name->second);
        // Chapter and section 0 stand for a file of no lesson.
        if (!result.bytes)
            student.unreadable.push_back({dir / name->second, result.reason, chapter, section});
        return result.bytes;
    };

    if (auto record = read(kUserRecord, 0, 0))
        student.name = RecordName(*record);
    // Covers a missing or unreadable record as well as one that is too short or has a blank third
    // line.
    if (student.name.empty())
        student.name = OwnerName(dirFd);

    if (auto bytes = read(tolmera::ProgressFileName, 0, 0)) {
        std::string reason;
        if (auto book = tolmera::ParseProgress(*bytes, reason))
            student.book = std::move(*book);
        else
            student.unreadable.push_back({dir / names[tolmera::ProgressFileName], reason});
    }

    // The outline decides what is looked for: a save file of a lesson it does not list is not
    // opened.
    for (const tolmera::CourseChapter& chapter : outline) {
        for (const tolmera::CourseLesson& lesson : chapter.lessons) {
            std::string name = tolmera::LessonSaveFileName(lesson.chapter, lesson.section);
            auto bytes = read(name, lesson.chapter, lesson.section);
            if (!bytes)
                continue;
            std::string reason;
            if (auto answers = tolmera::ParseSaveFile(*bytes, reason))
                student.saved[{lesson.chapter, lesson.section}] = std::move(*answers);
            else
                student.unreadable.push_back(
                    {dir / names[name], reason, lesson.chapter, lesson.section});
        }
    }
    close(dirFd);
    return student;
}

} // namespace lessontool
