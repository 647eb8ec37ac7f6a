/*
 * Checks the way into and out of the program: Windows version, screen check, data directory, help
 * file, sound setting and exit. RunStartUp gets the screen height, a help search and a function
 * that shows the window, and either of the two functions may be null. A screen that is too low
 * ends the start, whereas a missing help file or data directory only gives a message. Each step
 * leaves its result in ProgramState, and an empty DataDirectory there tells later code that
 * nothing can be saved. TempDrives and the recorders come first in a test, so that files, messages
 * and sounds land in them.
 */
#include "startup/StartUp.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "platform/DosNamespace.h"
#include "platform/RuntimeError.h"
#include "startup/DataDirectory.h"
#include "startup/SoundSetting.h"
#include "startup/WindowsVersion.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace tolmera;
using testsupport::MessageRecorder;
using testsupport::SoundRecorder;
using testsupport::TempDrives;

TEST(StartUp, WindowsVersionTable) {
    struct Case {
        const char* setting;
        const char* text;
        const char* version;
        const char* help;
    } cases[] = {
        {"3.10", " 3.10", "3.1", "TOLMERA.HLP"}, {"3.11", " 3.11", "3.1", "TOLMERA.HLP"},
        {"3.95", " 3.95", "95", "TOLMERA2.HLP"}, {"4.0", " 4.0", "95", "TOLMERA2.HLP"},
        {"", " 3.95", "95", "TOLMERA2.HLP"},
    };
    for (const Case& c : cases) {
        TempDrives drives;
        if (*c.setting)
            setenv("TOLMERA_WINVER", c.setting, 1);
        std::string text;
        GetWindowsVersionText(text);
        ProgramState state;
        ClassifyWindows(state);
        EXPECT_EQ(text, c.text) << c.setting;
        EXPECT_EQ(state.WindowsVersion, c.version) << c.setting;
        EXPECT_EQ(state.HelpFileName, c.help) << c.setting;
    }
}

// One unit below the limit stops everything: no window is shown and DataDirectory stays empty,
// which proves that the check runs before the directory is made. At 7200 the null help search is
// passed over without a message.
TEST(StartUp, ScreenCheckAtTheVgaBoundary) {
    for (int height : {7199, 7200}) {
        TempDrives drives;
        MessageRecorder messages;
        ProgramState state;
        bool shown = false;
        bool goesOn = RunStartUp(state, {height, nullptr, [&] { shown = true; }});
        EXPECT_EQ(goesOn, height == 7200);
        EXPECT_EQ(shown, height == 7200);
        if (height == 7199) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Tolmera 2 requires VGA or Better.");
            EXPECT_EQ(messages.shown[0].title, "TOLMERA 2");
            EXPECT_EQ(messages.shown[0].style, 16);
            EXPECT_TRUE(state.DataDirectory.empty());
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(state.DataDirectory, "C:\\TOLMERA");
            EXPECT_TRUE(fs::is_directory(drives.Data()));
        }
    }
}

TEST(StartUp, DataDirectoryFollowsTheWindowsDrive) {
    TempDrives drives;
    MessageRecorder messages;
    fs::path d = drives.MapDrive('D');
    // Only the drive is taken from this path, and its letter is put in upper case: d:\win gives
    // D:\TOLMERA.
    setenv("TOLMERA_WINDIR", "d:\\win", 1);
    ProgramState state;
    ASSERT_TRUE(RunStartUp(state, {7200, nullptr, nullptr}));
    EXPECT_EQ(state.DataDirectory, "D:\\TOLMERA");
    EXPECT_TRUE(fs::is_directory(d / "TOLMERA"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(StartUp, DataDirectoryThatCannotBeMadeIsReportedAndEmptied) {
    TempDrives drives;
    MessageRecorder messages;
    // A plain file under the directory's own name makes creation fail for root too, which
    // permission bits would not do.
    TempDrives::WriteFile(drives.Data(), "a file where the directory should be");
    ProgramState state;
    // The start still succeeds; the lesson can be used, but DataDirectory is emptied so that
    // nothing is written.
    ASSERT_TRUE(RunStartUp(state, {7200, nullptr, nullptr}));
    EXPECT_TRUE(state.DataDirectory.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Data Directory Creation ERROR");
    EXPECT_EQ(messages.shown[0].text, "Tolmera 2 could not create a subdirectory for data "
                                      "files!  Lessons can not be saved!");
    EXPECT_EQ(messages.shown[0].style, 16);
}

TEST(StartUp, MissingHelpFileIsNamedAndStartUpGoesOn) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState state;
    bool shown = false;
    // The search that returns false stands for a help file found nowhere. The data directory can
    // be made here, so the help message is the only one.
    RunStartUp(state, {7200, [](ProgramState&) { return false; }, [&] { shown = true; }});
    EXPECT_TRUE(shown);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "TOLMERA help not available");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_EQ(messages.shown[0].text,
              "TOLMERA2.HLP not found in your path.\r\n\r\nWindows searches your PATH "
              "environment variable for help files, so you need to copy TOLMERA2.HLP to a "
              "directory included in your PATH if you wish to obtain help while running "
              "Tolmera 2.");
}

TEST(MakeDataDirectory, CasesAndTheOwnDirectoryRestored) {
    TempDrives drives;
    auto& dos = platform::DosNamespace::Instance();
    // The current directory is compared with this after successes and failures alike, since a call
    // that left it changed would alter what relative DOS names mean afterwards.
    std::string own = dos.ProgramDirectory();
    EXPECT_TRUE(MakeDataDirectory("C:\\A\\B")); // two levels, first missing
    EXPECT_TRUE(fs::is_directory(drives.DriveC() / "A" / "B"));
    EXPECT_EQ(dos.CurrentDirectory(), own);
    EXPECT_TRUE(MakeDataDirectory("C:\\A\\B\\"));   // existing
    EXPECT_FALSE(MakeDataDirectory("Q:\\TOLMERA")); // unmapped drive
    EXPECT_EQ(dos.CurrentDirectory(), own);
    fs::create_directories(drives.DriveC() / "RO");
    chmod((drives.DriveC() / "RO").c_str(), 0555);
    if (geteuid() != 0) { // root may write anywhere
        EXPECT_FALSE(MakeDataDirectory("C:\\RO\\X"));
    }
    EXPECT_EQ(dos.CurrentDirectory(), own);
}

TEST(SoundSetting, FileBytesAndReadBack) {
    TempDrives drives;
    ProgramState state;
    state.DataDirectory = testsupport::DataDirectory;
    fs::create_directories(drives.Data());
    fs::path file = drives.Data() / "T2SOUND.DAT";
    LoadSoundSetting(state);
    EXPECT_TRUE(state.SoundsOn); // no file yet
    state.SoundsOn = false;
    SaveSoundSetting(state);
    // The number is written with a place for its sign in front and a blank behind, so off is " 0 "
    // and on is "-1 ", each ended by CR LF.
    EXPECT_EQ(TempDrives::ReadFile(file), " 0 \r\n");
    LoadSoundSetting(state);
    EXPECT_FALSE(state.SoundsOn);
    state.SoundsOn = true;
    SaveSoundSetting(state);
    EXPECT_EQ(TempDrives::ReadFile(file), "-1 \r\n");

    struct Case {
        const char* bytes;
        // Text without a number reads as 0 and so as off, any other number than 0 as on, even
        // 99999, which is too large for 16 bits. An empty file gives on, like a missing one, and
        // the last line needs no CR LF.
        bool on;
    } cases[] = {{"text\r\n", false}, {"99999\r\n", true}, {"", true}, {"  0", false}};
    for (const Case& c : cases) {
        TempDrives::WriteFile(file, c.bytes);
        // Starts from the opposite value, so that a load which changes nothing fails the test.
        state.SoundsOn = !c.on;
        LoadSoundSetting(state);
        EXPECT_EQ(state.SoundsOn, c.on) << c.bytes;
    }
}

TEST(SoundSetting, NoDataDirectoryTouchesNoFileAndFailuresAreSilent) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState state;
    state.SoundsOn = false;
    SaveSoundSetting(state);
    // With no data directory the load does not keep the old value but falls back to on.
    LoadSoundSetting(state);
    EXPECT_TRUE(state.SoundsOn);
    // Now a directory is named but does not exist; saving must neither create it nor show a
    // message.
    state.DataDirectory = "C:\\GONE"; // vanished directory
    SaveSoundSetting(state);
    LoadSoundSetting(state);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(drives.DriveC() / "GONE"));
}

TEST(ExitProgram, ClosingSoundOnlyWhenOnAndTheSettingSaved) {
    for (bool on : {true, false}) {
        TempDrives drives;
        SoundRecorder sounds;
        TempDrives::WriteFile(drives.Course() / "t2exit.wav", "RIFF");
        fs::create_directories(drives.Data());
        ProgramState state;
        state.DataDirectory = testsupport::DataDirectory;
        state.SoundsOn = on;
        // ExitProgram ends through the function it is given. Throwing a type known only here
        // brings control back to the test, and no other exception can be mistaken for it.
        struct Ended {};
        EXPECT_THROW(ExitProgram(state, [] { throw Ended{}; }), Ended);
        ASSERT_EQ(sounds.played.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(sounds.played[0].file, "t2exit.wav");
            // The closing sound must be waited for, as the program ends right after it.
            EXPECT_TRUE(sounds.played[0].waited);
        }
        EXPECT_EQ(TempDrives::ReadFile(drives.Data() / "T2SOUND.DAT"), on ? "-1 \r\n" : " 0 \r\n");
    }
}
