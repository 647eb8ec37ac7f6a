/*
 * Gives a fuzz process one disc of its own, puts inputs on it and loads lessons back from it.
 * PutFile and StateWithLesson both go through DriveC(), whose first call runs MakeDrive, so no
 * target has to set anything up. The set-up changes the whole process: its environment, current
 * directory and message service. StateWithLesson reads whatever lesson was put last, either a raw
 * input or the one PutSampleLesson composes.
 */
#include "FuzzDrive.h"

#include "lesson/LessonLoader.h"
#include "platform/DosNamespace.h"
#include "platform/Messages.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace fuzzing {
namespace {

// Boxes are answered with OK and beeps are dropped, so a run prints nothing per input.
class SilentMessages : public platform::MessageService {
  public:
    int Show(const std::string&, const std::string&, int) override { return platform::IDOK; }
    void Beep(int) override {}
};

fs::path MakeDrive() {
    // /dev/shm is held in memory, which suits a file rewritten for every input; where it is absent
    // the usual temporary directory serves.
    const char* shm = "/dev/shm";
    fs::path base = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
    std::string pattern = (base / "tolmera-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the real name only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    fs::path root = pattern;
    fs::create_directories(root / "TOLMERA");
    fs::create_directories(root / "WINDOWS");
    setenv("TOLMERA_DRIVE_C", root.c_str(), 1);
    unsetenv("TOLMERA_WINDIR");
    fs::current_path(root);
    platform::DosNamespace::Instance().Reset();
    // Static because the service is handed over by address and has to outlive this function.
    static SilentMessages messages;
    platform::SetMessageService(&messages);
    // The directory goes when the run ends, however many inputs it saw.
    static struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            // With an error code remove_all reports a failure instead of throwing, and an
            // exception leaving a destructor would end the program.
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{root};
    return root;
}

} // namespace

const fs::path& DriveC() {
    static const fs::path root = MakeDrive();
    return root;
}

void PutFile(const std::string& name, const uint8_t* data, size_t size, bool inData) {
    fs::path file = inData ? DriveC() / "TOLMERA" / name : DriveC() / name;
    // Truncating matters when a short input follows a long one: no tail of the old file may
    // remain. Size 0 gives an empty file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

tolmera::ProgramState StateWithLesson() {
    // Called for its effect alone: a target that has put no file yet must still load from the
    // private drive.
    DriveC();
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    state.DataDirectory = DataDirectory;
    tolmera::LoadLessonFile(state);
    return state;
}

} // namespace fuzzing

namespace fuzzing {

void PutSampleLesson() {
    std::string lines;
    int count = 0;
    // Every line goes through here so that count, which becomes the first line of the file, stays
    // right.
    auto add = [&](const std::string& line) {
        lines += line + "\r\n";
        ++count;
    };
    add("SECTION 1: REVIEW of Nouns");
    for (int k = 1; k <= 32; ++k) {
        // Problems 1, 5, 9 and so on to 29 open a group with shared text; of these 1, 9, 17 and 25
        // also get a graphic example.
        if (k % 4 == 1) {
            add("INSTRUCTIONS Choose the word.");
            add("Second line.");
            add("EXAMPLES: the city");
            // The literal is split because c is a hexadecimal digit and would otherwise be read as
            // part of the \xB6 escape.
            add("#The \xB6"
                "city\xBB is busy.");
            if (k % 8 == 1)
                add("GEXAMPLE y > 2X + 1");
            add("DETAILS  A noun names a thing.");
            add("GDETAILS y <= -0.5X + 3");
        }
        if (k % 5 == 0) {
            add("\x7FGPROBLEM " + std::to_string(k) + ". y = X");
            add("A) one  B) two");
        } else {
            add("\x7F " + std::to_string(k) + ".  Which word is a noun?");
            add("A) team    B) visited    C) Denver    D) May");
        }
        add("WORKED  Denver names a city.");
        add("#\xB9Team\xBB is common.");
        add(std::string("\x80 ") + static_cast<char>('A' + k % 4));
    }
    // The count leaves out its own line: 32 problems of 5 lines, 8 groups of 6 and 4 graphic
    // examples make 212.
    std::string file = std::to_string(count) + "\r\n" + lines;
    PutFile("CHAPTER1.1T", reinterpret_cast<const uint8_t*>(file.data()), file.size());
}

} // namespace fuzzing
