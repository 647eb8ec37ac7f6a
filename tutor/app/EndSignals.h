#pragma once
// The ends that run none of the program's own closing code: a terminating signal (a desktop
// session that logs out sends SIGTERM or SIGHUP, a terminal's Ctrl+C SIGINT) and exit() after
// the display connection is lost. At each the lock file is removed while it still holds this
// copy's text, so that the student's next start, here or on another machine, is not asked
// about a copy that is gone.

#include <filesystem>
#include <string>

namespace tolmera {

void RemoveLockAtEveryEnd(const std::filesystem::path& lockFile, const std::string& text);

} // namespace tolmera
