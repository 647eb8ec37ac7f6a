/*
 * Makes itself the help service while it lives and keeps each request in the order it came.
 */
#pragma once
// Records the requests that reach WinHelp instead of opening a viewer.

#include "platform/WinHelp.h"

#include <string>
#include <vector>

struct HelpCall {
    std::string file;
    int command;
    uint32_t data;
    bool operator==(const HelpCall&) const = default;
};

class HelpRecorder : public platform::HelpService {
  public:
    HelpRecorder() { platform::SetHelpService(this); }
    // Without this the service would go on pointing to a recorder that is gone.
    ~HelpRecorder() override { platform::SetHelpService(nullptr); }
    void Show(const std::string& file, int command, uint32_t data) override {
        calls.push_back({file, command, data});
    }
    std::vector<HelpCall> calls;
};
