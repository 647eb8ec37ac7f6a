#pragma once
// A text file opened for input, read as the runtime reads sequential files: whole lines, or
// fields separated by commas, blanks (numbers) and line ends. A line ends at CR LF, or at a
// lone LF or CR. Every failure throws RuntimeError with the runtime's error number.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The whole content of a DOS path (relative names through the current drive and directory);
// throws RuntimeError when it cannot be opened or read, or is not an ordinary file.
std::string ReadWholeFile(const std::string& dosPath);

// Reads up to size bytes from an open file to its end; nothing on a read error.
std::optional<std::string> ReadOpenFile(int fd, size_t size);

class SequentialReader {
  public:
    // Opens a DOS path (relative names through the current drive and directory).
    explicit SequentialReader(const std::string& dosPath);

    // Reads bytes already in memory by the same rules, such as a file read by other means.
    static SequentialReader OfBytes(std::string bytes);

    bool Eof() const { return pos_ >= data_.size(); }

    // The next whole line without its line end; ErrInputPastEnd past the end.
    std::string ReadLine();

    // A number field: skips leading blanks, takes the number at the start of the
    // field (a field without digits reads as 0); the field ends at a comma, a blank or the
    // line end.
    double ReadNumber();

    // A number field stored in a 16-bit integer: rounded to even, ErrOverflow beyond range.
    int16_t ReadInt16();

    // A text field: leading blanks skipped; up to a comma or the line end, trailing
    // blanks dropped; a field that begins with a double quote runs to the closing quote.
    std::string ReadText();

  private:
    SequentialReader() = default;
    void SkipBlanks();
    void SkipLineEnd();
    bool AtLineEnd() const;
    void EndField();

    std::string data_;
    size_t pos_ = 0;
};

} // namespace platform
