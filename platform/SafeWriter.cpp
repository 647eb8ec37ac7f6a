/*
 * Collects a file's bytes in memory and puts them on disk as one replacement: a temporary file is
 * written, synced, closed and then renamed over the target. A failure before the rename leaves the
 * old file as it was. Each of these steps goes through Run, which turns an injected fault or a
 * failed call into a RuntimeError.
 */
#include "platform/SafeWriter.h"

#include "platform/DosNamespace.h"
#include "platform/FileFaults.h"
#include "platform/NumberFormat.h"
#include "platform/RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Runs one step of the write; an injected fault fails it before it is done.
template <typename Step> void Run(FileOperation op, Step step) {
    if (int injected = CheckFileFault(op))
        throw RuntimeError(injected);
    // The step must leave errno as its failing call set it.
    if (!step())
        throw RuntimeError(ErrorFromErrno(errno));
}

} // namespace

SafeWriter& SafeWriter::Number(long long value) {
    bytes_ += PrintedNumber(value);
    return *this;
}

SafeWriter& SafeWriter::Line(const std::string& text) {
    bytes_ += text;
    bytes_ += "\r\n";
    return *this;
}

void ReplaceFileSafely(const std::filesystem::path& host, const std::string& bytes) {
    struct stat st {};
    if (stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw RuntimeError(ErrPathFileAccess);

    // A bare name is written in the working directory, which is then the one synced.
    const std::filesystem::path directory = host.has_parent_path() ? host.parent_path() : ".";
    // It lies in the target's own directory because rename cannot cross file systems.
    std::string temp = directory / ("." + host.filename().string() + ".XXXXXX");
    int fd = -1;
    try {
        std::string pattern = temp;
        // Stays empty until mkstemp succeeds, so the handler does not unlink a name that was never
        // created.
        temp.clear();
        Run(FileOperation::Open, [&] {
            fd = mkstemp(pattern.data());
            if (fd < 0 && errno == ENOENT)
                errno = ENOTDIR; // the directory is gone: "Path not found"
            return fd >= 0;
        });
        temp = pattern;
        // mkstemp gives access to the owner alone.
        fchmod(fd, 0644);
        Run(FileOperation::Write, [&] {
            size_t done = 0;
            while (done < bytes.size()) {
                // write may take only part of the bytes, so each round goes on from done.
                ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return false;
                done += static_cast<size_t>(n);
            }
            return true;
        });
        Run(FileOperation::Sync, [&] { return fsync(fd) == 0; });
        Run(FileOperation::Close, [&] {
            int closed = close(fd);
            // Cleared whatever close returned, so that the handler does not close the descriptor
            // again.
            fd = -1;
            return closed == 0;
        });
        Run(FileOperation::Rename, [&] { return rename(temp.c_str(), host.c_str()) == 0; });
        temp.clear();
        // The rename itself reaches the disk once the directory is synced.
        int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The new file is already in place, so a failure to open or sync the directory is not
        // reported.
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
    } catch (...) {
        if (fd >= 0)
            close(fd);
        if (!temp.empty())
            unlink(temp.c_str());
        throw;
    }
}

void SafeWriter::Commit() const {
    ResolvedPath resolved = DosNamespace::Instance().Resolve(dosPath_);
    if (resolved.error)
        throw RuntimeError(resolved.error);
    ReplaceFileSafely(resolved.host, bytes_);
}

} // namespace platform
