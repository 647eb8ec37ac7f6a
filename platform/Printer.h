#pragma once
// A print job as the tutor prints: a font, text at the current position, line breaks, and the
// end of the document, which hands the job to the printing system. The Qt printer implements
// it; tests record it.

#include "platform/Ansi.h"
#include "platform/RuntimeError.h"

#include <string>

namespace platform {

class Printer {
  public:
    virtual ~Printer() = default;
    virtual void SetFont(const std::string& face, double points, bool bold, bool italic,
                         bool underline) = 0;
    // Prints text (Windows-1252 bytes) at the current position. With endLine the position
    // moves to the start of the next line; otherwise it stays on the line, after the text.
    virtual void Print(const std::string& text, bool endLine) = 0;
    virtual void EndDoc() = 0;
};

// A job the printing system could not take; what() is the printing system's text, given in
// UTF-8 and kept in Windows-1252 as every runtime error's text.
class PrintFailure : public RuntimeError {
  public:
    explicit PrintFailure(const std::string& utf8Text)
        : RuntimeError(ErrPrinter, Utf8ToAnsi(utf8Text)) {}
};

} // namespace platform
