#pragma once
// Message boxes and beeps shown with Qt.

#include "platform/Messages.h"

namespace platform {

class QtMessages : public MessageService {
  public:
    int Show(const std::string& text, const std::string& title, int style) override;
    void Beep(int type) override;
};

} // namespace platform
