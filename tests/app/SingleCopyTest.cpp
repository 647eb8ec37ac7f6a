#include "app/SingleCopy.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "app/DataDirectoryLock.h"
#include "app/SingleCopySocket.h"

#include <QCoreApplication>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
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

// Runs a later start's part on a thread of its own, as another process would, while this thread's
// event loop lets the open copy answer.
template <typename Call> auto WhileServing(Call call) {
    auto result = std::async(std::launch::async, call);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

std::optional<std::string> Ask(const SingleCopy& copy, const std::string& line) {
    return WhileServing([&] {
        return AskLine(copy.SocketName(), line, std::chrono::seconds(1), std::chrono::seconds(10));
    });
}

// True when the other end of a connection closes it within a second.
bool ClosedByPeer(int fd) {
    return WhileServing([fd] {
        pollfd wait{fd, POLLIN, 0};
        char byte;
        return poll(&wait, 1, 1000) == 1 && recv(fd, &byte, 1, 0) <= 0;
    });
}

TEST(SingleCopy, ALaterStartRaisesTheOpenCopyUntilItStopsServing) {
    TempDrives drives;
    SingleCopy open("C:\\TOLMERA");
    int raised = 0;
    open.SetFrontWindow([&raised] { ++raised; });
    ASSERT_FALSE(open.RaiseRunningCopy()); // nobody answers yet: this copy serves from now on

    // Callers that say nothing or half a line hold up neither the copy nor the calls after them.
    SocketFd silent = ConnectTo(open.SocketName(), std::chrono::seconds(1));
    SocketFd halfLine = ConnectTo(open.SocketName(), std::chrono::seconds(1));
    ASSERT_TRUE(silent && halfLine);
    ASSERT_EQ(send(halfLine.Get(), "rai", 3, MSG_NOSIGNAL), 3);
    const struct {
        std::string line;
        std::optional<std::string> reply;
        int raises;
    } calls[] = {
        {"raise", "raised", 1},
        {" raise\r", "raised", 1},
        {"hello", std::nullopt, 0},
    };
    for (const auto& call : calls) {
        raised = 0;
        auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(open, call.line), call.reply) << call.line;
        EXPECT_EQ(raised, call.raises) << call.line;
        // Answered or dropped at once, not when the wait for a silent caller runs out.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << call.line;
    }

    // One that sends more than a line's worth without a newline is dropped at once.
    SocketFd longWinded = ConnectTo(open.SocketName(), std::chrono::seconds(1));
    ASSERT_TRUE(longWinded);
    const std::string tooLong(kMaxSocketLine + 1, 'x');
    ASSERT_EQ(send(longWinded.Get(), tooLong.data(), tooLong.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(tooLong.size()));
    EXPECT_TRUE(ClosedByPeer(longWinded.Get()));

    // Once the copy is ending its callers are closed, and the next start finds the name free.
    open.StopServing();
    EXPECT_TRUE(ClosedByPeer(silent.Get()));
    EXPECT_TRUE(ClosedByPeer(halfLine.Get()));
    SingleCopy later("C:\\TOLMERA");
    EXPECT_EQ(later.SocketName(), open.SocketName());
    EXPECT_FALSE(later.RaiseRunningCopy());
    EXPECT_EQ(Ask(later, "raise"), "raised");
}

// A connection to the name as any process can make it, without asking who listens there.
int ConnectAsAnyone(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    connect(fd, reinterpret_cast<sockaddr*>(&address),
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
    return fd;
}

// Runs a child process as the user nobody; its exit status is its verdict. The child makes only
// system calls until it ends.
template <typename Child> pid_t AsAnotherUser(Child child) {
    pid_t pid = fork();
    if (pid == 0)
        _exit(setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 ? child()
                                                                                     : 99);
    return pid;
}

int ExitStatus(pid_t pid) {
    return WhileServing([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    });
}

// Any user reaches an abstract socket's name: a process of another user may neither raise the
// open copy nor, listening on the name itself, make a start believe a copy is open there.
TEST(SingleCopy, AnotherUsersProcessIsNeitherAnsweredNorBelieved) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    TempDrives drives;
    SingleCopy open("C:\\TOLMERA");
    const std::string name = open.SocketName();
    int raised = 0;
    open.SetFrontWindow([&raised] { ++raised; });
    ASSERT_FALSE(open.RaiseRunningCopy());

    // 0: closed unanswered; 1: raised; 2: no connection; 3: neither answered nor closed.
    pid_t asker = AsAnotherUser([&name] {
        int fd = ConnectAsAnyone(name);
        if (send(fd, "raise\n", 6, MSG_NOSIGNAL) != 6)
            return 2;
        pollfd wait{fd, POLLIN, 0};
        char reply[16];
        if (poll(&wait, 1, 5000) != 1)
            return 3;
        return recv(fd, reply, sizeof reply, 0) > 0 ? 1 : 0;
    });
    EXPECT_EQ(ExitStatus(asker), 0);
    EXPECT_EQ(raised, 0);

    // The other user's process takes the name once this copy has left it, and claims to raise.
    open.StopServing();
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    pid_t squatter = AsAnotherUser([&name, &listening] {
        SocketFd fd = ListenOn(name);
        if (!fd || write(listening[1], "!", 1) != 1)
            return 2;
        pollfd wait{fd.Get(), POLLIN, 0};
        if (poll(&wait, 1, 5000) != 1)
            return 3;
        int caller = accept(fd.Get(), nullptr, nullptr);
        send(caller, "raised\n", 7, MSG_NOSIGNAL);
        return 0;
    });
    close(listening[1]);
    char byte = 0;
    ASSERT_EQ(read(listening[0], &byte, 1), 1);
    close(listening[0]);
    SingleCopy start("C:\\TOLMERA");
    EXPECT_FALSE(start.RaiseRunningCopy()); // this start opens: the raise is not believed
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
}

TEST(SingleCopy, TheQuestionShowsOnlyWhatAHostNameHolds) {
    EXPECT_EQ(OpenHereQuestion("<b>lab</b>\r\n"),
              "Tolmera 2 is already open for this student on blabb. Open it here as well?");
    EXPECT_EQ(OpenHereQuestion(""),
              "Tolmera 2 is already open for this student on another computer. Open it here "
              "as well?");
}

} // namespace
