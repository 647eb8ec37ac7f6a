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

void SafeWriter::Commit() const {
    ResolvedPath resolved = DosNamespace::Instance().Resolve(dosPath_);
    if (resolved.error)
        throw RuntimeError(resolved.error);
    struct stat st {};
    if (stat(resolved.host.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw RuntimeError(ErrPathFileAccess);

    std::string temp =
        resolved.host.parent_path() / ("." + resolved.host.filename().string() + ".XXXXXX");
    int fd = -1;
    try {
        std::string pattern = temp;
        temp.clear();
        Run(FileOperation::Open, [&] {
            fd = mkstemp(pattern.data());
            if (fd < 0 && errno == ENOENT)
                errno = ENOTDIR; // the directory is gone: "Path not found"
            return fd >= 0;
        });
        temp = pattern;
        fchmod(fd, 0644);
        Run(FileOperation::Write, [&] {
            size_t done = 0;
            while (done < bytes_.size()) {
                ssize_t n = write(fd, bytes_.data() + done, bytes_.size() - done);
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
            fd = -1;
            return closed == 0;
        });
        Run(FileOperation::Rename,
            [&] { return rename(temp.c_str(), resolved.host.c_str()) == 0; });
        temp.clear();
        // The rename itself reaches the disk once the directory is synced.
        int dir = open(resolved.host.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

} // namespace platform
