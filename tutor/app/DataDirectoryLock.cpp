/*
 * Keeps a lock file whose text names its holder, and decides from that text whether the holder
 * still runs. Take creates the file exclusively; if one exists, its text goes through IsStale,
 * which compares machine, boot and process start time with self_ and the running processes.
 * TakeOver replaces the file whatever it says, and Release removes it only while it names self_.
 * The file is the state shared between processes, so it is read anew whenever a decision depends
 * on it.
 */
#include "app/DataDirectoryLock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tolmera {
namespace {

namespace fs = std::filesystem;

// A lock that cannot be read as one is taken for one being written until it is this old.
constexpr auto kUnreadableLockAge = std::chrono::seconds(10);
constexpr size_t kLockTextLimit = 4096;

std::string FirstLineOf(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string ReadLockText(const fs::path& file, bool& found) {
    std::ifstream in(file, std::ios::binary);
    // Tells a file that cannot be opened from an empty one, since both give empty text.
    found = static_cast<bool>(in);
    std::string text(kLockTextLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::string HostName() {
    // One byte less than the array is offered to gethostname, so a name cut off at the limit still
    // ends in a zero.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string MachineId() {
    std::string id = FirstLineOf("/etc/machine-id");
    return id.empty() ? FirstLineOf("/var/lib/dbus/machine-id") : id;
}

// The start time of a running process, in clock ticks since the boot: field 22 of its stat
// line, which follows the command name in parentheses (a name may hold blanks and parentheses
// itself). 0 for a process that has ended, including one whose parent has not yet collected it.
unsigned long long StartTime(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string state, field;
    if (!(fields >> state) || state == "Z" || state == "X")
        return 0;
    // The state was field 3, so the loop reads fields 4 to 21, eighteen of them, and the next
    // number is field 22. On a line that ends early the result is 0.
    for (int i = 4; i < 22 && fields >> field;)
        ++i;
    unsigned long long started = 0;
    fields >> started;
    return started;
}

std::string OrDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

std::string NoDash(const std::string& text) {
    return text == "-" ? std::string() : text;
}

bool SameMachine(const LockHolder& a, const LockHolder& b) {
    // Two hosts both named lab are told apart by their ids; if either id is unknown the names
    // alone decide, and they count as one machine.
    if (!a.machine.empty() && !b.machine.empty())
        return a.machine == b.machine;
    return a.host == b.host;
}

bool WriteWhole(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        // A signal that interrupts the write is no failure; a write that accepts only part of the
        // text is continued from done.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    // No fsync: after a crash of the machine the lock is stale all the same.
    return true;
}

} // namespace

LockHolder ThisProcess() {
    return RunningProcess(getpid());
}

LockHolder RunningProcess(long pid) {
    // Signal 0 only tests whether the process exists. A refusal for lack of permission means that
    // it does, so ESRCH alone counts as not running. Numbers of 0 and below would address process
    // groups.
    if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
        return {};
    LockHolder process;
    process.pid = pid;
    process.started = StartTime(pid);
    if (process.started == 0)
        return {}; // ended in the meantime
    process.host = HostName();
    process.machine = MachineId();
    process.boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    return process;
}

std::string LockText(const LockHolder& holder) {
    // An empty field is written as a dash because the third line is read back by blanks, where a
    // gap would shift the fields. Without a machine id it reads, say, "- b7 98765".
    return OrDash(holder.host) + "\r\n" + std::to_string(holder.pid) + "\r\n" +
           OrDash(holder.machine) + " " + OrDash(holder.boot) + " " +
           std::to_string(holder.started) + "\r\n";
}

bool ParseLock(const std::string& text, LockHolder& holder) {
    std::istringstream in(text);
    std::string host, pid, identity;
    if (!std::getline(in, host) || !std::getline(in, pid) || !std::getline(in, identity))
        return false;
    for (std::string* line : {&host, &pid, &identity})
        if (!line->empty() && line->back() == '\r')
            line->pop_back();
    LockHolder read;
    read.host = NoDash(host);
    try {
        size_t used = 0;
        read.pid = std::stol(pid, &used);
        // stol stops at the first character that does not belong to the number, so without the
        // length test 42x would pass as 42.
        if (used != pid.size() || read.pid <= 0)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    std::istringstream fields(identity);
    std::string machine, boot;
    if (!(fields >> machine >> boot >> read.started))
        return false;
    read.machine = NoDash(machine);
    read.boot = NoDash(boot);
    // Assigned only once everything has parsed, so a failure leaves the caller's holder as it was.
    holder = read;
    return true;
}

DataDirectoryLock::DataDirectoryLock(const fs::path& dataDirectory, LockHolder self)
    : file_(dataDirectory / "TOLMERA2.LCK"), self_(std::move(self)) {}

bool DataDirectoryLock::IsStale(const std::string& text) const {
    LockHolder holder;
    if (!ParseLock(text, holder)) {
        std::error_code error;
        auto written = fs::last_write_time(file_, error);
        // If the file's time cannot be read, the lock counts as not stale and stays.
        return !error && fs::file_time_type::clock::now() - written > kUnreadableLockAge;
    }
    // Processes of another machine cannot be looked up from here, so a readable lock of theirs is
    // not judged stale.
    if (!SameMachine(holder, self_))
        return false;
    if (holder.boot != self_.boot)
        return true; // from before this machine last started
    LockHolder running = RunningProcess(holder.pid);
    return running.pid == 0 || running.started != holder.started;
}

LockResult DataDirectoryLock::Take() {
    const std::string text = LockText(self_);
    // A few rounds: a stale lock removed here may meet another copy's new one.
    for (int round = 0; round < 5; ++round) {
        // O_EXCL makes the call fail when the file exists, so creating the file and winning the
        // lock are one step.
        int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            bool written = WriteWhole(fd, text);
            close(fd);
            if (written)
                return {LockState::Taken, self_};
            // Left behind, a half-written file could hold up other copies until it is old enough
            // to count as stale.
            unlink(file_.c_str());
            return {LockState::NoLock, {}};
        }
        if (errno != EEXIST)
            return {LockState::NoLock, {}};
        bool found = false;
        std::string held = ReadLockText(file_, found);
        if (!found)
            continue; // released meanwhile
        if (IsStale(held)) {
            bool stillThere = false;
            if (ReadLockText(file_, stillThere) == held && stillThere)
                unlink(file_.c_str());
            continue;
        }
        LockHolder holder;
        bool parsed = ParseLock(held, holder);
        // A lock still being written counts as one of this machine: it is soon readable.
        bool here = !parsed || SameMachine(holder, self_);
        // For a lock that did not parse, holder is still empty, with pid 0. A second Take by the
        // running holder itself also ends here, as HeldHere.
        return {here ? LockState::HeldHere : LockState::HeldElsewhere, holder};
    }
    return {LockState::NoLock, {}};
}

bool DataDirectoryLock::TakeOver() {
    fs::path temporary = file_;
    temporary += "." + std::to_string(self_.pid) + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool written = WriteWhole(fd, LockText(self_));
    close(fd);
    // The rename puts the finished text in place in one step, so a reader meets the old lock or
    // the new one whole. The temporary file lies beside the lock because a rename cannot cross
    // file systems.
    if (!written || rename(temporary.c_str(), file_.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string DataDirectoryLock::Text() const {
    return LockText(self_);
}

void DataDirectoryLock::Release() {
    bool found = false;
    LockHolder holder;
    // After another copy's TakeOver the text names that copy, and its lock is left in place.
    if (ParseLock(ReadLockText(file_, found), holder) && found && holder == self_)
        unlink(file_.c_str());
}

} // namespace tolmera
