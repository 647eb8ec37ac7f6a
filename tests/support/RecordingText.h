#pragma once
// A text surface that keeps every call in order, with a simple position model (each printed
// byte moves one unit right, each ended line ten units down), so tests can read back what was
// printed where and in which font.

#include "RecordedFont.h"
#include "platform/Picture.h"
#include "platform/RuntimeError.h"

#include <exception>
#include <string>
#include <vector>

namespace testsupport {

struct TextCall {
    enum Kind { Font, X, Y, Print } kind;
    std::string text{};       // Print
    double x = 0, y = 0;      // Print: where it was printed; X, Y: the value set
    bool endLine = false;     // Print
    testsupport::Font font{}; // Font: the font set; Print: the font it was printed in
};

class RecordingText : public platform::TextSurface {
  public:
    std::vector<TextCall> calls;
    // When set, Print throws failure once this many prints have been made.
    int failAfterPrints = -1;
    std::exception_ptr failure =
        std::make_exception_ptr(platform::RuntimeError(platform::ErrOutOfMemory));

    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override {
        font_ = {face, points, bold, italic, underline};
        TextCall c{TextCall::Font};
        c.font = font_;
        calls.push_back(c);
    }
    void SetCurrentX(double x) override {
        x_ = x;
        calls.push_back({TextCall::X, "", x, 0});
    }
    void SetCurrentY(double y) override {
        y_ = y;
        calls.push_back({TextCall::Y, "", 0, y});
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const std::string& text, bool endLine) override {
        if (failAfterPrints >= 0 && Prints().size() >= static_cast<size_t>(failAfterPrints))
            std::rethrow_exception(failure);
        calls.push_back({TextCall::Print, text, x_, y_, endLine, font_});
        if (endLine) {
            x_ = 0;
            y_ += 10;
        } else {
            x_ += static_cast<double>(text.size());
        }
    }

    std::vector<TextCall> Prints() const {
        std::vector<TextCall> out;
        for (const TextCall& c : calls)
            if (c.kind == TextCall::Print)
                out.push_back(c);
        return out;
    }
    // The text of each ended line, put together from its prints.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::string current;
        for (const TextCall& c : Prints()) {
            current += c.text;
            if (c.endLine) {
                out.push_back(current);
                current.clear();
            }
        }
        return out;
    }
    void Clear() {
        calls.clear();
        x_ = y_ = 0;
    }

  private:
    testsupport::Font font_;
    double x_ = 0, y_ = 0;
};

} // namespace testsupport
