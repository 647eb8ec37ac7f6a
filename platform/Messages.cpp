/*
 * Sends boxes and beeps to the installed service, or to a static fallback on standard error when
 * none is set. The service pointer is borrowed and never deleted here, so a service must outlive
 * its installation.
 */
#include "platform/Messages.h"

#include "platform/Ansi.h"

#include <cstdio>

namespace platform {
namespace {

StandardErrorMessages gFallback;
MessageService* gService = nullptr;

} // namespace

int StandardErrorMessages::Show(const std::string& text, const std::string& title, int) {
    if (title_ == Title::Shown)
        std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(title).c_str(), AnsiToUtf8(text).c_str());
    else
        std::fprintf(stderr, "%s\n", AnsiToUtf8(text).c_str());
    std::fflush(stderr);
    return IDOK;
}

void SetMessageService(MessageService* service) {
    gService = service;
}

MessageService* CurrentMessageService() {
    return gService ? gService : &gFallback;
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    return CurrentMessageService()->Show(text, title, style);
}

void Beep() {
    CurrentMessageService()->Beep(0);
}

void ReportFailure(const std::string& text, const std::string& title, int icon) {
    Beep();
    MsgBox(text, icon, title);
}

// The current service is read before this one replaces it. With none installed, previous_ points
// to the fallback, which the destructor then installs like any other. Nested captures must end in
// reverse order.
MessageCapture::MessageCapture() : previous_(CurrentMessageService()) {
    SetMessageService(this);
}

MessageCapture::~MessageCapture() {
    SetMessageService(previous_);
}

int MessageCapture::Show(const std::string& text, const std::string&, int) {
    lastText = text;
    return IDOK;
}

void MessageBeep(int type) {
    CurrentMessageService()->Beep(type);
}

} // namespace platform
