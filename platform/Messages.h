#pragma once
// Every message box and beep of the programs goes through one service, so that tests can
// answer boxes in advance and count what was shown and heard.

#include <string>

namespace platform {

enum MessageStyle : int {
    MB_OK = 0,
    MB_YESNO = 4,
    MB_ICONSTOP = 16,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_DEFBUTTON2 = 256, // the second button (No) is the default
};

enum MessageResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Shows a box (text and title in Windows-1252) and returns the button chosen.
    virtual int Show(const std::string& text, const std::string& title, int style) = 0;
    // MessageBeep: 0 the default beep, 16 the stop sound.
    virtual void Beep(int type) = 0;
};

// Takes the boxes and beeps of its lifetime instead of showing them, such as those of a reader
// run for a report rather than for the student; the service before it comes back at its end.
class MessageCapture : public MessageService {
  public:
    MessageCapture();
    ~MessageCapture() override;
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;
    int Show(const std::string& text, const std::string& title, int style) override;
    void Beep(int) override {}

    std::string lastText; // the text of the last box, empty when none was shown

  private:
    MessageService* previous_;
};

// Without a display: each box on a line of standard error, its title before its text ("Print
// Error: ...") or its text alone; beeps are not heard.
class StandardErrorMessages : public MessageService {
  public:
    enum class Title { Shown, LeftOut };
    explicit StandardErrorMessages(Title title = Title::Shown) : title_(title) {}
    int Show(const std::string& text, const std::string& title, int style) override;
    void Beep(int) override {}

  private:
    Title title_;
};

// Installs the service (nullptr restores the fallback, which writes to standard error with
// each box's title).
void SetMessageService(MessageService* service);
MessageService* CurrentMessageService();

int MsgBox(const std::string& text, int style, const std::string& title);
void Beep();
void MessageBeep(int type);

// Tells the student of a failure: one beep, then a box with an OK button, the exclamation
// icon (or the one given), the failure's text and a title that names the operation.
void ReportFailure(const std::string& text, const std::string& title,
                   int icon = MB_ICONEXCLAMATION);

} // namespace platform
