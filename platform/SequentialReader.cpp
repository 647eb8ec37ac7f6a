/*
 * Loads the whole input into memory, then cuts lines, numbers and text out of it with one position
 * that only moves forward. ReadWholeFile and ReadOpenFile supply the bytes of a file, while
 * OfBytes takes them ready made. Each line or field reader also consumes the terminator behind its
 * item, so the next call, of whichever kind, carries on from there.
 */
#include "platform/SequentialReader.h"

#include "platform/DosNamespace.h"
#include "platform/NumberFormat.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string ReadWholeFile(const std::string& dosPath) {
    ResolvedPath resolved = DosNamespace::Instance().Resolve(dosPath);
    if (resolved.error)
        throw RuntimeError(resolved.error);
    int fd = open(resolved.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw RuntimeError(ErrorFromErrno(errno));
    struct stat st {};
    // The checks use the opened descriptor, since opening a directory read-only succeeds. If fstat
    // itself fails, st is still zeroed, so the error becomes ErrDeviceIO.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int error = S_ISDIR(st.st_mode) ? ErrPathFileAccess : ErrDeviceIO;
        close(fd);
        throw RuntimeError(error);
    }
    std::optional<std::string> data = ReadOpenFile(fd, static_cast<size_t>(st.st_size));
    close(fd);
    if (!data)
        throw RuntimeError(ErrDeviceIO);
    return *data;
}

// The size is an upper limit: bytes added to the file later are not read, and a file that has
// shrunk gives a shorter string.
std::optional<std::string> ReadOpenFile(int fd, size_t size) {
    std::string data(size, '\0');
    size_t got = 0;
    while (got < data.size()) {
        // A read may return fewer bytes than asked, so each pass continues behind those already
        // got; an interrupted call is simply repeated.
        ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    data.resize(got);
    return data;
}

SequentialReader::SequentialReader(const std::string& dosPath) : data_(ReadWholeFile(dosPath)) {}

SequentialReader SequentialReader::OfBytes(std::string bytes) {
    SequentialReader reader;
    reader.data_ = std::move(bytes);
    return reader;
}

bool SequentialReader::AtLineEnd() const {
    return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

// Takes one line end at most: CR LF counts as one, but LF CR as two, which leaves an empty line
// between them.
void SequentialReader::SkipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n')
            ++pos_;
    } else if (pos_ < data_.size() && data_[pos_] == '\n') {
        ++pos_;
    }
}

void SequentialReader::SkipBlanks() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t'))
        ++pos_;
}

// Takes a single delimiter after optional blanks. In "12 , 5" the comma goes with the 12; in "12
// 5" only the blank does, and the position rests on the 5.
void SequentialReader::EndField() {
    SkipBlanks();
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else
        SkipLineEnd();
}

std::string SequentialReader::ReadLine() {
    if (Eof())
        throw RuntimeError(ErrInputPastEnd);
    // A direct search: find_first_of tests each byte against the set with a call of its own.
    const char* begin = data_.data() + pos_;
    const char* limit = data_.data() + data_.size();
    const char* stop = std::find_if(begin, limit, [](char c) { return c == '\r' || c == '\n'; });
    size_t end = pos_ + static_cast<size_t>(stop - begin);
    std::string line(begin, stop);
    pos_ = end;
    SkipLineEnd();
    return line;
}

double SequentialReader::ReadNumber() {
    SkipBlanks();
    // Only numbers pass over blank lines; ReadText returns an empty string for one. Input with
    // nothing but blanks left therefore ends in ErrInputPastEnd, although Eof() was false before
    // the call.
    while (AtLineEnd()) { // blank lines before a number are passed over
        SkipLineEnd();
        SkipBlanks();
    }
    if (Eof())
        throw RuntimeError(ErrInputPastEnd);
    size_t end = data_.find_first_of(", \t\r\n", pos_);
    if (end == std::string::npos)
        end = data_.size();
    double value = LeadingNumber(data_.substr(pos_, end - pos_));
    pos_ = end;
    EndField();
    return value;
}

int16_t SequentialReader::ReadInt16() {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 32767.5 becomes 32768 and overflows; the negated test also catches NaN.
    double value = std::nearbyint(ReadNumber());
    if (!(value >= -32768.0 && value <= 32767.0))
        throw RuntimeError(ErrOverflow);
    return static_cast<int16_t>(value);
}

std::string SequentialReader::ReadText() {
    SkipBlanks();
    if (Eof())
        throw RuntimeError(ErrInputPastEnd);
    std::string text;
    if (data_[pos_] == '"') {
        // Commas and blanks inside quotes belong to the text, but a line end closes it even
        // without a quote: "a,b" gives a,b.
        size_t end = data_.find_first_of("\"\r\n", pos_ + 1);
        if (end == std::string::npos)
            end = data_.size();
        text = data_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end;
        if (pos_ < data_.size() && data_[pos_] == '"')
            ++pos_;
        // Anything between the closing quote and the delimiter is passed over.
        size_t delimiter = data_.find_first_of(",\r\n", pos_);
        pos_ = delimiter == std::string::npos ? data_.size() : delimiter;
    } else {
        size_t end = data_.find_first_of(",\r\n", pos_);
        if (end == std::string::npos)
            end = data_.size();
        text = data_.substr(pos_, end - pos_);
        size_t last = text.find_last_not_of(" \t");
        text = last == std::string::npos ? std::string() : text.substr(0, last + 1);
        pos_ = end;
    }
    EndField();
    return text;
}

} // namespace platform
