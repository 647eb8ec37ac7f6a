#include "app/SingleCopy.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "app/DataDirectoryLock.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tolmera;
using testsupport::MessageRecorder;
using testsupport::TempDrives;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// Another process of this machine that runs until it is ended.
class OtherProcess {
  public:
    OtherProcess() {
        const char* argv[] = {"sleep", "60", nullptr};
        posix_spawnp(&pid_, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ);
    }
    ~OtherProcess() { End(); }
    void End() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = 0;
};

// A process number that no process has now: a child that has ended and been collected.
long EndedPid() {
    pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

LockHolder OnAnotherMachine() {
    LockHolder holder;
    holder.host = "LAB-PC-7";
    holder.machine = "0123456789abcdef0123456789abcdef";
    holder.boot = "another-boot";
    holder.pid = 4242;
    holder.started = 1234;
    return holder;
}

struct DataDirectory {
    DataDirectory() { fs::create_directories(Host()); }
    fs::path Host() const { return drives.Data(); }
    fs::path LockFile() const { return Host() / "TOLMERA2.LCK"; }
    TempDrives drives;
};

TEST(DataDirectoryLock, TakenWhenFreeAndRemovedOnlyByItsHolder) {
    DataDirectory dir;
    DataDirectoryLock lock(dir.Host());
    EXPECT_EQ(lock.Take().state, LockState::Taken);
    const std::string text = TempDrives::ReadFile(dir.LockFile());
    LockHolder holder;
    ASSERT_TRUE(ParseLock(text, holder));
    EXPECT_EQ(holder, ThisProcess());
    EXPECT_EQ(holder.pid, getpid());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), holder.host);

    lock.Release();
    EXPECT_FALSE(fs::exists(dir.LockFile()));

    // A lock that another copy has taken over since stays when this one ends.
    TempDrives::WriteFile(dir.LockFile(), LockText(OnAnotherMachine()));
    lock.Release();
    EXPECT_EQ(TempDrives::ReadFile(dir.LockFile()), LockText(OnAnotherMachine()));
}

TEST(DataDirectoryLock, HeldByACopyThatRunsHereOrElsewhere) {
    OtherProcess other;
    const struct {
        const char* what;
        LockHolder holder;
        LockState state;
    } cases[] = {
        {"another machine", OnAnotherMachine(), LockState::HeldElsewhere},
        {"a running process here", RunningProcess(other.Pid()), LockState::HeldHere},
    };
    for (const auto& c : cases) {
        DataDirectory dir;
        TempDrives::WriteFile(dir.LockFile(), LockText(c.holder));
        LockResult result = DataDirectoryLock(dir.Host()).Take();
        EXPECT_EQ(result.state, c.state) << c.what;
        EXPECT_EQ(result.holder, c.holder) << c.what;
        EXPECT_EQ(TempDrives::ReadFile(dir.LockFile()), LockText(c.holder)) << c.what;
    }
}

TEST(DataDirectoryLock, AStaleLockOfThisMachineIsTakenOver) {
    OtherProcess other;
    LockHolder ended = ThisProcess();
    ended.pid = EndedPid();
    LockHolder rebooted = ThisProcess();
    rebooted.boot = "an-earlier-boot";
    LockHolder reused = RunningProcess(other.Pid()); // the number now of another process
    reused.started += 1;
    const struct {
        const char* what;
        std::string text;
        bool old;
    } cases[] = {
        {"process ended", LockText(ended), false},
        {"machine started since", LockText(rebooted), false},
        {"number used again", LockText(reused), false},
        {"no lock, long written", "garbage\r\n", true},
    };
    for (const auto& c : cases) {
        DataDirectory dir;
        TempDrives::WriteFile(dir.LockFile(), c.text);
        if (c.old)
            fs::last_write_time(dir.LockFile(),
                                fs::file_time_type::clock::now() - std::chrono::minutes(1));
        EXPECT_EQ(DataDirectoryLock(dir.Host()).Take().state, LockState::Taken) << c.what;
        EXPECT_EQ(TempDrives::ReadFile(dir.LockFile()), LockText(ThisProcess())) << c.what;
    }
    // One just made is being written: it stands until it is readable or old.
    DataDirectory dir;
    TempDrives::WriteFile(dir.LockFile(), "");
    EXPECT_EQ(DataDirectoryLock(dir.Host()).Take().state, LockState::HeldHere);
}

TEST(DataDirectoryLock, NoLockWhereNoFileCanBeMade) {
    TempDrives drives;
    EXPECT_EQ(DataDirectoryLock(drives.DriveC() / "MISSING").Take().state, LockState::NoLock);
}

// The start of a copy that finds the data directory's lock file held.
struct Start {
    Start() : copy("C:\\TOLMERA") {}
    DataDirectory dir;
    MessageRecorder messages;
    SingleCopy copy;
};

TEST(SingleCopy, AsksBeforeOpeningBesideACopyOnAnotherMachine) {
    for (int answer : {platform::IDNO, platform::IDYES}) {
        Start start;
        TempDrives::WriteFile(start.dir.LockFile(), LockText(OnAnotherMachine()));
        start.messages.answers.push_back(answer);
        EXPECT_EQ(start.copy.TakeDataDirectory("C:\\TOLMERA"), answer == platform::IDYES);
        ASSERT_EQ(start.messages.shown.size(), 1u);
        EXPECT_EQ(start.messages.shown[0].text,
                  "Tolmera 2 is already open for this student on LAB-PC-7. Open it here as well?");
        EXPECT_EQ(start.messages.shown[0].title, "Tolmera 2");
        EXPECT_EQ(start.messages.shown[0].style,
                  platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
        if (answer == platform::IDNO) {
            EXPECT_EQ(TempDrives::ReadFile(start.dir.LockFile()), LockText(OnAnotherMachine()));
        } else {
            // Open here as well: this copy holds the lock now, and removes it when it ends.
            EXPECT_EQ(TempDrives::ReadFile(start.dir.LockFile()), LockText(ThisProcess()));
            start.copy.Release();
            EXPECT_FALSE(fs::exists(start.dir.LockFile()));
        }
    }
}

TEST(SingleCopy, WaitsForACopyOfThisMachineThatIsEnding) {
    Start start;
    OtherProcess ending;
    TempDrives::WriteFile(start.dir.LockFile(), LockText(RunningProcess(ending.Pid())));
    std::thread end([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ending.End();
    });
    EXPECT_TRUE(start.copy.TakeDataDirectory("C:\\TOLMERA"));
    end.join();
    EXPECT_TRUE(start.messages.shown.empty());
    EXPECT_EQ(TempDrives::ReadFile(start.dir.LockFile()), LockText(ThisProcess()));
}

TEST(SingleCopy, AsksWhenACopyOfThisMachineNeitherAnswersNorEnds) {
    Start start;
    OtherProcess stuck;
    TempDrives::WriteFile(start.dir.LockFile(), LockText(RunningProcess(stuck.Pid())));
    start.copy.SetEndingWait(std::chrono::milliseconds(200));
    start.messages.answers.push_back(platform::IDNO);
    auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(start.copy.TakeDataDirectory("C:\\TOLMERA"));
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
    ASSERT_EQ(start.messages.shown.size(), 1u);
    EXPECT_EQ(start.messages.shown[0].text, OpenHereQuestion(ThisProcess().host));
}

TEST(SingleCopy, StaleLockOrNoDataDirectoryOpensWithoutAQuestion) {
    Start start;
    LockHolder ended = ThisProcess();
    ended.pid = EndedPid();
    TempDrives::WriteFile(start.dir.LockFile(), LockText(ended));
    EXPECT_TRUE(start.copy.TakeDataDirectory("C:\\TOLMERA"));
    EXPECT_EQ(TempDrives::ReadFile(start.dir.LockFile()), LockText(ThisProcess()));
    start.copy.Release();
    EXPECT_FALSE(fs::exists(start.dir.LockFile()));

    // No data directory (it could not be made): no lock file either.
    Start without;
    EXPECT_TRUE(without.copy.TakeDataDirectory(""));
    EXPECT_FALSE(fs::exists(without.dir.LockFile()));
    EXPECT_TRUE(start.messages.shown.empty());
    EXPECT_TRUE(without.messages.shown.empty());
}

TEST(SingleCopy, TheQuestionShowsOnlyWhatAHostNameHolds) {
    EXPECT_EQ(OpenHereQuestion("<b>lab</b>\r\n"),
              "Tolmera 2 is already open for this student on blabb. Open it here as well?");
    EXPECT_EQ(OpenHereQuestion(""),
              "Tolmera 2 is already open for this student on another computer. Open it here "
              "as well?");
}

} // namespace
