#pragma once
// Stand-ins for the message boxes, the sound device and help that record what the code under
// test showed, played and asked for, and answer boxes in advance.

#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/WinHelp.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ShownMessage {
    std::string text;
    std::string title;
    int style;
};

class MessageRecorder : public platform::MessageService {
  public:
    MessageRecorder() { platform::SetMessageService(this); }
    ~MessageRecorder() override { platform::SetMessageService(nullptr); }

    int Show(const std::string& text, const std::string& title, int style) override {
        shown.push_back({text, title, style});
        events.push_back("box " + title + " / " + text + " / " + std::to_string(style));
        if (answers.empty())
            return platform::IDOK;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep(int type) override {
        beeps.push_back(type);
        events.push_back("beep " + std::to_string(type));
    }

    std::vector<ShownMessage> shown;
    std::vector<int> beeps;
    // Boxes and beeps in the order they came, so a test sees the beep before the box.
    std::vector<std::string> events;
    std::deque<int> answers;
};

struct PlayedSound {
    std::string file; // file name only
    bool waited;
};

class SoundRecorder : public platform::SoundDevice {
  public:
    SoundRecorder() { platform::SetSoundDevice(this); }
    ~SoundRecorder() override { platform::SetSoundDevice(nullptr); }
    void Play(const std::filesystem::path& file, bool wait) override {
        played.push_back({file.filename().string(), wait});
    }
    std::vector<PlayedSound> played;
};

struct HelpCall {
    std::string file;
    int command;
    uint32_t data;
    bool operator==(const HelpCall&) const = default;
};

// Records the requests that reach WinHelp instead of opening a viewer.
class HelpRecorder : public platform::HelpService {
  public:
    HelpRecorder() { platform::SetHelpService(this); }
    ~HelpRecorder() override { platform::SetHelpService(nullptr); }
    void Show(const std::string& file, int command, uint32_t data) override {
        calls.push_back({file, command, data});
    }
    std::vector<HelpCall> calls;
};

} // namespace testsupport
