#pragma once
// Failures of the runtime's file and number services, carried with the runtime's error numbers
// and texts so that callers can show "the platform's text for the error".

#include <stdexcept>
#include <string>

namespace platform {

enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscriptOutOfRange = 9,
    ErrBadFileNumber = 52,
    ErrFileNotFound = 53,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrBadFileName = 64,
    ErrDeviceUnavailable = 68,
    ErrPermissionDenied = 70,
    ErrDiskNotReady = 71,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrPrinter = 482,
};

// The runtime's text for an error number ("File not found", ...).
std::string ErrorText(int number);

// The runtime error number for a host errno value.
int ErrorFromErrno(int errnoValue);

// The one failure the programs report to the student: what() is the text shown, in
// Windows-1252.
class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(int number) : std::runtime_error(ErrorText(number)), number_(number) {}
    // A failure whose text comes from elsewhere, such as the printing system.
    RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int Number() const { return number_; }

  private:
    int number_;
};

} // namespace platform
