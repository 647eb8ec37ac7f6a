#pragma once
// The student's progress file in the data directory, read once a run when first needed and
// written whole with the safe write. A file that cannot be read, or is garbled, is kept aside
// under a name of its own (PROGRT2.B01, B02, ...) and the progress starts afresh; the student
// is told once. With no data directory nothing is read or written.

#include "progress/ProgressDate.h"
#include "progress/ProgressFile.h"
#include "shared/ProgramState.h"

namespace tolmera {

inline constexpr const char* ProgressUnreadableText =
    "Your progress could not be read; it starts afresh.";
inline constexpr const char* ProgressUnreadableTitle = "Load Progress Error";

class ProgressStore {
  public:
    // The data directory is taken from state at each use, since start-up sets it later.
    ProgressStore(const ProgramState& state, Clock clock);

    Date Today() const { return clock_(); }

    // The book, read from the file the first time.
    ProgressBook& Book();

    // Writes the book. A failed write passes in silence: the book stays in memory and the
    // next write carries it. Nothing is written over a bad file that could not be kept aside.
    void Save();

  private:
    std::string FilePath() const;
    void Load();

    const ProgramState& state_;
    Clock clock_;
    ProgressBook book_;
    bool loaded_ = false;
    bool writable_ = true;
};

} // namespace tolmera
