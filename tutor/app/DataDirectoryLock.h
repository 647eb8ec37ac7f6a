#pragma once
// The lock file in the student's data directory that tells a copy of the tutor on another
// machine (a home directory on the network) that this data directory is in use. It names the
// host and the process that holds it; a lock whose process no longer runs on this machine is
// stale and taken over.

#include <filesystem>
#include <string>

namespace tolmera {

// Who holds a lock: the host's name as shown to the student, the machine (its machine id, so
// that machines of the same name are told apart), the boot and the process with its start
// time (so that a process number used again after a crash or a reboot does not count).
struct LockHolder {
    std::string host;
    std::string machine;
    std::string boot;
    long pid = 0;
    unsigned long long started = 0;

    bool operator==(const LockHolder&) const = default;
};

// This process, or another running process of this machine (an empty identity when it does
// not run).
LockHolder ThisProcess();
LockHolder RunningProcess(long pid);

enum class LockState {
    Taken,         // the lock names this process now
    HeldHere,      // by another process of this machine that still runs
    HeldElsewhere, // by a copy on another machine
    NoLock,        // the directory takes no lock file (missing, read-only)
};

struct LockResult {
    LockState state;
    LockHolder holder; // for HeldHere and HeldElsewhere
};

class DataDirectoryLock {
  public:
    // The lock file "TOLMERA2.LCK" in a data directory, for this process.
    explicit DataDirectoryLock(const std::filesystem::path& dataDirectory,
                               LockHolder self = ThisProcess());

    // Takes the lock unless another copy holds it; a stale lock is taken over.
    LockResult Take();

    // Makes the lock name this process, whoever held it (the student chose to open the tutor
    // here as well).
    bool TakeOver();

    // Removes the lock file when it still names this process.
    void Release();

    const std::filesystem::path& File() const { return file_; }
    std::string Text() const; // as written for this process

  private:
    bool IsStale(const std::string& text) const;

    std::filesystem::path file_;
    LockHolder self_;
};

// The lock file's text, and its holder read back (false when the text is no lock).
std::string LockText(const LockHolder& holder);
bool ParseLock(const std::string& text, LockHolder& holder);

} // namespace tolmera
