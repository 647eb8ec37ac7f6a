/*
 * Checks the search for the help file and the requests sent to the help viewer. The search tries
 * the program directory, then the entries of a DOS path, and leaves the DOS name of the first hit
 * in ProgramState::HelpFilePath, or an empty string when there is none. ShowHelpTopic then
 * combines that path with WindowsVersion into a request, which HelpRecorder catches. TempDrives
 * supplies the directories behind the DOS names, so it has to exist before files are written or
 * searched for.
 */
#include "startup/HelpFile.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "startup/StartUp.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::HelpCall;
using testsupport::HelpRecorder;
using testsupport::TempDrives;

namespace {

// Sets PATH for one test and puts the old value back.
class PathSetting {
  public:
    explicit PathSetting(const std::string& value) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned. If PATH was not set at all, old_ stays empty and the destructor leaves PATH
        // set to an empty string.
        if (const char* old = std::getenv("PATH"))
            old_ = old;
        setenv("PATH", value.c_str(), 1);
    }
    ~PathSetting() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

} // namespace

TEST(LocateHelpFile, ProgramDirectoryFirstThenEachPathEntryInTurn) {
    TempDrives drives;
    TempDrives::WriteFile(drives.Data() / "TOLMERA2.HLP", "<html></html>");
    TempDrives::WriteFile(drives.DriveC() / "HELP" / "TOLMERA2.HLP", "<html></html>");
    // The lower-case name must still be found, and is reported in upper case as the state spells
    // it.
    TempDrives::WriteFile(drives.DriveC() / "MORE" / "tolmera2.hlp", "<html></html>");
    TempDrives::WriteFile(drives.DriveC() / "TOLMERA2.HLP", "<html></html>");
    // A directory that bears the help file's name must not count as a hit.
    std::filesystem::create_directories(drives.DriveC() / "DIRS" / "TOLMERA2.HLP");
    std::filesystem::create_directories(drives.DriveC() / "DOS");
    // An empty entry counts only when a semicolon follows it: ";" holds one and finds the file in
    // the root of C, while "C:\DOS;" ends after its only entry and finds nothing.
    struct Case {
        const char* program;
        const char* path;
        bool found;
        const char* helpFilePath;
    } cases[] = {
        {"C:\\TOLMERA", "C:\\HELP", true, "C:\\TOLMERA\\TOLMERA2.HLP"},
        {"C:\\TOLMERA\\", "", true, "C:\\TOLMERA\\TOLMERA2.HLP"},
        {"C:\\DOS", "C:\\DOS;C:\\HELP", true, "C:\\HELP\\TOLMERA2.HLP"},
        {"C:\\DOS", "C:\\DOS;C:\\HELP;", true, "C:\\HELP\\TOLMERA2.HLP"},
        {"C:\\DOS", "C:\\DOS\\;C:\\HELP\\", true, "C:\\HELP\\TOLMERA2.HLP"},
        {"C:\\DOS", "C:\\HELP;C:\\MORE", true, "C:\\HELP\\TOLMERA2.HLP"},
        {"C:\\DOS", "C:\\MORE;C:\\HELP", true, "C:\\MORE\\TOLMERA2.HLP"},
        // Entries that cannot be searched are passed over.
        {"C:\\DOS", "Q:\\NODRIVE;C:\\NO\\SUCH;C:\\DIRS;C:\\HELP", true, "C:\\HELP\\TOLMERA2.HLP"},
        // An empty entry is the root of the current drive.
        {"C:\\DOS", "C:\\DOS;;C:\\HELP", true, "\\TOLMERA2.HLP"},
        {"C:\\DOS", "", false, ""},
        {"C:\\DOS", "C:\\DOS", false, ""},
        {"C:\\DOS", "C:\\DOS;", false, ""},
        {"C:\\DOS", ";", true, "\\TOLMERA2.HLP"},
    };
    for (const Case& c : cases) {
        ProgramState state;
        EXPECT_EQ(SearchHelpFile(state, c.program, c.path), c.found) << c.program << " " << c.path;
        EXPECT_EQ(state.HelpFilePath, c.helpFilePath) << c.program << " " << c.path;
    }
}

// The name comes from HelpFileName in the state, so TOLMERA2.HLP in the same directory is no
// substitute when TOLMERA.HLP is wanted.
TEST(LocateHelpFile, LooksForTheNameOfTheWindowsVersion) {
    TempDrives drives;
    TempDrives::WriteFile(drives.DriveC() / "HELP" / "TOLMERA2.HLP", "<html></html>");
    ProgramState state;
    state.WindowsVersion = "3.1";
    state.HelpFileName = "TOLMERA.HLP";
    EXPECT_FALSE(SearchHelpFile(state, "C:\\COURSE", "C:\\HELP"));
    EXPECT_EQ(state.HelpFilePath, "");
    TempDrives::WriteFile(drives.DriveC() / "HELP" / "TOLMERA.HLP", "<html></html>");
    EXPECT_TRUE(SearchHelpFile(state, "C:\\COURSE", "C:\\HELP"));
    EXPECT_EQ(state.HelpFilePath, "C:\\HELP\\TOLMERA.HLP");
}

TEST(LocateHelpFile, SearchesTheHostPathInDosForm) {
    TempDrives drives;
    std::filesystem::path help = drives.DriveC() / "HELP";
    TempDrives::WriteFile(help / "TOLMERA2.HLP", "<html></html>");
    // The host separates its entries with colons and uses its own directory names; LocateHelpFile
    // has to map them to drive C before the DOS search can use them.
    PathSetting path((drives.Root() / "bin").string() + ":" + help.string());
    ProgramState state;
    EXPECT_TRUE(LocateHelpFile(state));
    EXPECT_EQ(state.HelpFilePath, "C:\\HELP\\TOLMERA2.HLP");
}

TEST(LocateHelpFile, StartUpNamesTheWindows31FileWhenItIsMissing) {
    TempDrives drives;
    testsupport::MessageRecorder messages;
    PathSetting path((drives.Root() / "bin").string());
    setenv("TOLMERA_WINVER", "3.10", 1);
    ProgramState state;
    RunStartUp(state, {7200, [](ProgramState& s) { return LocateHelpFile(s); }, nullptr});
    EXPECT_EQ(state.HelpFileName, "TOLMERA.HLP");
    EXPECT_EQ(state.HelpFilePath, "");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].title, "TOLMERA help not available");
    EXPECT_EQ(messages.shown[0].text,
              "TOLMERA.HLP not found in your path.\r\n\r\nWindows searches your PATH "
              "environment variable for help files, so you need to copy TOLMERA.HLP to a "
              "directory included in your PATH if you wish to obtain help while running "
              "Tolmera 2.");
}

// Under 95 the topics 0 to 3 share one request for the whole file, while 3.1 passes the topic
// number on as data. Topic 4 is sent without a file name under both, and numbers outside 0 to 4
// send nothing.
TEST(ShowHelpTopic, CommandsForEachWindowsVersion) {
    const std::string file = "C:\\TOLMERA\\TOLMERA2.HLP";
    struct Case {
        const char* version;
        int topic;
        std::vector<HelpCall> calls;
    } cases[] = {
        {"95", 0, {{file, 11, 0}}},
        {"95", 1, {{file, 11, 0}}},
        {"95", 3, {{file, 11, 0}}},
        {"95", 4, {{"", 4, 0}}},
        {"3.1", 0, {{file, 1, 0}}},
        {"3.1", 1, {{file, 1, 1}}},
        {"3.1", 3, {{file, 1, 3}}},
        {"3.1", 4, {{"", 4, 0}}},
        {"95", 5, {}},
        {"95", -1, {}},
        {"3.1", 5, {}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that calls holds the requests of this case alone.
        HelpRecorder help;
        ProgramState state;
        state.WindowsVersion = c.version;
        state.HelpFilePath = file;
        ShowHelpTopic(state, c.topic);
        EXPECT_EQ(help.calls, c.calls) << c.version << " topic " << c.topic;
    }
}

// An empty HelpFilePath does not hold the request back. The first call also shows that a fresh
// state is treated like Windows 95, as it sends command 11.
TEST(ShowHelpTopic, HelpFileNotFoundPassesAnEmptyName) {
    HelpRecorder help;
    ProgramState state;
    ShowHelpTopic(state, 0);
    state.WindowsVersion = "3.1";
    ShowHelpTopic(state, 2);
    EXPECT_EQ(help.calls, (std::vector<HelpCall>{{"", 11, 0}, {"", 1, 2}}));
}
