/*
 * Holds two lookups, from a runtime error number to its text and from a host errno to a runtime
 * error number. Chained through RuntimeError's one-argument constructor, they turn a failed system
 * call into the message shown.
 */
#include "platform/RuntimeError.h"

#include <cerrno>

namespace platform {

std::string ErrorText(int number) {
    switch (number) {
    case ErrOverflow:
        return "Overflow";
    case ErrOutOfMemory:
        return "Out of memory";
    case ErrSubscriptOutOfRange:
        return "Subscript out of range";
    case ErrBadFileNumber:
        return "Bad file name or number";
    case ErrFileNotFound:
        return "File not found";
    case ErrFileAlreadyOpen:
        return "File already open";
    case ErrDeviceIO:
        return "Device I/O error";
    case ErrDiskFull:
        return "Disk full";
    case ErrInputPastEnd:
        return "Input past end of file";
    case ErrBadFileName:
        return "Bad file name";
    case ErrDeviceUnavailable:
        return "Device unavailable";
    case ErrPermissionDenied:
        return "Permission denied";
    case ErrDiskNotReady:
        return "Disk not ready";
    case ErrPathFileAccess:
        return "Path/File access error";
    case ErrPathNotFound:
        return "Path not found";
    case ErrPrinter:
        return "Printer error";
    default:
        // A number not listed still gets a text, so what() is not empty.
        return "Application-defined or object-defined error";
    }
}

int ErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return ErrFileNotFound;
    // A missing directory arrives as ENOENT and reads as "File not found", unless the caller turns
    // it into ENOTDIR first, as ReplaceFileSafely does when it opens its file.
    case ENOTDIR:
        return ErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return ErrDiskFull;
    case EEXIST:
    case EISDIR:
        return ErrPathFileAccess;
    case ENAMETOOLONG:
        return ErrBadFileName;
    case ENXIO:
    case ENODEV:
        return ErrDeviceUnavailable;
    case EMFILE:
    case ENFILE:
        return ErrFileAlreadyOpen;
    default:
        // Every other errno, EIO included, counts as a device error.
        return ErrDeviceIO;
    }
}

} // namespace platform
