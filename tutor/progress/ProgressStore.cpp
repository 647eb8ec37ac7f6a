/*
 * Keeps one progress book in memory and ties it to its file. The first call of Book loads it, and
 * Save goes through Book as well, so an existing file is read before it is replaced. If the file
 * cannot be used it is renamed first, and writing stays allowed only when that succeeds.
 */
#include "progress/ProgressStore.h"

#include "platform/DosNamespace.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"
#include "platform/SequentialReader.h"
#include "shared/DataFilePath.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace tolmera {
namespace {

constexpr int AsideNames = 99;

// Renames the file to the first free name PROGRT2.B01 to B99 beside it, never over another
// file. False when it could not be moved.
bool KeepAside(const std::string& dosPath) {
    platform::ResolvedPath resolved = platform::DosNamespace::Instance().Resolve(dosPath);
    if (resolved.error)
        return false;
    std::string stem = resolved.host.stem().string();
    for (int n = 1; n <= AsideNames; ++n) {
        char extension[8];
        std::snprintf(extension, sizeof extension, ".B%02d", n);
        auto aside = resolved.host.parent_path() / (stem + extension);
        // RENAME_NOREPLACE refuses a taken name within the rename itself, leaving no gap between a
        // check and the move. Only a taken name leads on to the next number.
        if (renameat2(AT_FDCWD, resolved.host.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

ProgressStore::ProgressStore(const ProgramState& state, Clock clock)
    : state_(state), clock_(std::move(clock)) {}

std::string ProgressStore::FilePath() const {
    return DataFilePath(state_.DataDirectory, ProgressFileName);
}

ProgressBook& ProgressStore::Book() {
    if (!loaded_)
        Load();
    return book_;
}

void ProgressStore::Load() {
    // Set before anything can fail, so that a later call neither reads the file nor tells the
    // student again.
    loaded_ = true;
    // The data directory must be set before the first call of Book: without one, this store stays
    // unwritable.
    if (state_.DataDirectory.empty()) {
        writable_ = false;
        return;
    }
    std::string path = FilePath();
    if (!platform::DosNamespace::Instance().FileExists(path))
        return;
    try {
        std::string reason;
        if (auto book = ParseProgress(platform::ReadWholeFile(path), reason)) {
            book_ = std::move(*book);
            return;
        }
    } catch (const platform::RuntimeError& error) {
        // The file went away between the check and the read, so there is nothing to keep aside or
        // report.
        if (error.Number() == platform::ErrFileNotFound)
            return;
    }
    writable_ = KeepAside(path);
    platform::ReportFailure(ProgressUnreadableText, ProgressUnreadableTitle);
}

void ProgressStore::Save() {
    Book();
    if (!writable_)
        return;
    try {
        platform::SafeWriter out(FilePath());
        for (const std::string& line : ProgressLines(book_))
            out.Line(line);
        out.Commit();
    } catch (const platform::RuntimeError&) {
        // Kept in memory; the next write of this run tries again.
    }
}

} // namespace tolmera
