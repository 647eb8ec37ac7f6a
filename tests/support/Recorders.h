#pragma once
// Stand-ins for the message boxes and the sound device that record what the code under test
// showed and played, and answer boxes in advance.

#include "platform/Messages.h"
#include "platform/Sound.h"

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
        if (answers.empty())
            return platform::IDOK;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep(int type) override { beeps.push_back(type); }

    std::vector<ShownMessage> shown;
    std::vector<int> beeps;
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

} // namespace testsupport
