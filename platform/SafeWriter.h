#pragma once
// A text file written as a whole and replaced safely: the bytes go to a temporary file in the
// same directory, which is synced and then renamed over the old file. A failure at any step
// throws RuntimeError and leaves the old file whole.

#include <filesystem>
#include <string>

namespace platform {

// Replaces the host file with the bytes by way of a temporary file beside it, synced and then
// renamed over it; throws RuntimeError at the first step that fails, the old file left whole.
void ReplaceFileSafely(const std::filesystem::path& host, const std::string& bytes);

class SafeWriter {
  public:
    explicit SafeWriter(std::string dosPath) : dosPath_(std::move(dosPath)) {}

    // Appends a number as a file holds it: sign place, digits, one blank, no line end.
    SafeWriter& Number(long long value);
    // Appends the text and a CR LF.
    SafeWriter& Line(const std::string& text = std::string());

    const std::string& Bytes() const { return bytes_; }

    // Writes the file; throws RuntimeError on failure.
    void Commit() const;

  private:
    std::string dosPath_;
    std::string bytes_;
};

} // namespace platform
