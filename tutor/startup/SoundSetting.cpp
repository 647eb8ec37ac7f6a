#include "startup/SoundSetting.h"

#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"
#include "platform/SequentialReader.h"
#include "shared/DataFilePath.h"

namespace tolmera {

std::string SoundSettingPath(const ProgramState& state) {
    return DataFilePath(state.DataDirectory, "T2SOUND.DAT");
}

void LoadSoundSetting(ProgramState& state) {
    state.SoundsOn = true;
    std::string path = SoundSettingPath(state);
    if (path.empty())
        return;
    try {
        platform::SequentialReader in(path);
        state.SoundsOn = in.ReadInt16() != 0;
    } catch (const platform::RuntimeError&) {
        // An unreadable setting keeps the value it had when the error struck.
    }
}

void SaveSoundSetting(const ProgramState& state) {
    std::string path = SoundSettingPath(state);
    if (path.empty())
        return;
    try {
        platform::SafeWriter out(path);
        out.Number(state.SoundsOn ? True : False).Line();
        out.Commit();
    } catch (const platform::RuntimeError&) {
        // Nothing is reported: the choice lasts until the program ends.
    }
}

} // namespace tolmera
