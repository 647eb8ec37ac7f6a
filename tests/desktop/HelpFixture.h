#pragma once
// A lesson course with the help file of a Windows version beside it ("95": TOLMERA2.HLP, whose
// topics all open its topic list; "3.1": TOLMERA.HLP, whose context numbers lead to their own
// topics), the help viewer behind WinHelp, and the lesson's windows opened as the program
// opens them.

#include "LessonUiFixtures.h"
#include "Recorders.h"
#include "dialogs/LessonDialogActions.h"
#include "lesson/LessonActions.h"
#include "platform/qt/HelpViewer.h"
#include "startup/HelpFile.h"

#include <string>

namespace desktop {

struct LessonWithHelp : lessonui::LessonCourse {
    explicit LessonWithHelp(const std::string& windowsVersion)
        : LessonCourse(lessonui::LessonWithKeys("BC")) {
        std::string file = windowsVersion == "95" ? "TOLMERA2.HLP" : "TOLMERA.HLP";
        testsupport::TempDrives::WriteFile(
            drives.Course() / file,
            testsupport::TempDrives::ReadFile(testsupport::SourcePath("course/help/" + file)));
        state.WindowsVersion = windowsVersion;
        state.HelpFilePath = "C:\\COURSE\\" + file;
        platform::SetHelpService(&viewer);
        actions.showHelpTopic = [this](int topic) { tolmera::ShowHelpTopic(state, topic); };
        tolmera::InstallLessonActions(actions, state);
        tolmera::InstallScoreAndPromptActions(actions, state);
    }
    ~LessonWithHelp() {
        platform::SetHelpService(nullptr);
        delete viewer.Window();
    }
    testsupport::MessageRecorder messages;
    testsupport::SoundRecorder sounds;
    platform::HelpViewer viewer;
    tolmera::Actions actions;
};

} // namespace desktop
