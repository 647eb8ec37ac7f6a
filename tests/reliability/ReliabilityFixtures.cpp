/*
 * Sets up a small course on temporary drives, lists the program's data file writers as a table and
 * makes a directory refuse writes for as long as an object lives. A test can loop over the table,
 * change the state, write the file and compare the outcome with the writer's failure title. The
 * read-only guard tries a write itself, so a test asks Works() before relying on it.
 */
#include "ReliabilityFixtures.h"

#include "dialogs/UserRecord.h"
#include "lesson/LessonFiles.h"
#include "startup/SoundSetting.h"

#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tolmera::ProgramState;

namespace reliability {

// A five-problem lesson with the keys A, B, C, D, A, and an empty data directory, so no saved
// lesson is there at the start.
Course::Course() {
    testsupport::TempDrives::WriteFile(drives.Course() / "CHAPTER1.1T",
                                       testsupport::SmallLesson("ABCDA"));
    fs::create_directories(Data());
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    state.DataDirectory = testsupport::DataDirectory;
}

// Sorted because directory_iterator gives its entries in no set order.
std::vector<std::string> Course::DataNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each change gives a value different from the one before, so a write that got through would show
// in the file's bytes: the resume row switches between problems 3 and 4. An empty last field marks
// a writer that fails without a message.
const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"sound setting", "T2SOUND.DAT", tolmera::SaveSoundSetting,
         [](ProgramState& s) { s.SoundsOn = !s.SoundsOn; }, tolmera::LoadSoundSetting,
         [](const ProgramState& s) { return std::string(s.SoundsOn ? "on" : "off"); }, ""},
        {"user record", "TOLMERA2.DAT", tolmera::SaveUserRecord,
         [](ProgramState& s) { s.StudentName += " Jr"; }, tolmera::LoadUserRecord,
         [](const ProgramState& s) { return s.StudentName; }, "Save Name Error"},
        {"lesson save", "LESST21.1", tolmera::SaveLessonFile,
         [](ProgramState& s) { s.StudentAnswers[2] = s.StudentAnswers[2] == "C" ? "D" : "C"; },
         tolmera::LoadSavedLesson, [](const ProgramState& s) { return s.StudentAnswers[2]; },
         "Save Lesson Error"},
        {"resume", "RESUMET2.DAT", tolmera::WriteResumeFile,
         [](ProgramState& s) { s.CurrentProblem = s.CurrentProblem == 3 ? 4 : 3; },
         tolmera::ReadResumeFile,
         [](const ProgramState& s) {
             // What was written as CurrentProblem is read back as ResumeProblem.
             return std::to_string(s.ResumeProblem == 0 ? s.CurrentProblem : s.ResumeProblem);
         },
         ""},
    };
    return writers;
}

// The body uses dir_, since dir has been moved from.
ReadOnlyDirectory::ReadOnlyDirectory(fs::path dir) : dir_(std::move(dir)) {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // Root is not held back by the permission bits, so the directory is also made immutable.
    if (geteuid() == 0)
        SetImmutable(true);
    fs::path probe = dir_ / "probe";
    std::ofstream(probe).put('x');
    std::error_code ec;
    // A probe file that exists means the directory still takes writes, for instance where the file
    // system knows no immutable flag.
    works_ = !fs::exists(probe, ec);
    fs::remove(probe, ec);
}

// The immutable flag goes first, because the permissions of an immutable directory cannot be
// changed. The error code keeps a failure from throwing out of the destructor.
ReadOnlyDirectory::~ReadOnlyDirectory() {
    if (geteuid() == 0)
        SetImmutable(false);
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
}

void ReadOnlyDirectory::SetImmutable(bool on) {
    int fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Reads the flags first so that only the immutable bit changes and the directory's others are
    // kept.
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
}

} // namespace reliability
