#pragma once
// The main window: the chapter list, the section panel of the chapter opened, and the menus.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

#include <QMainWindow>
#include <functional>

namespace platform {
class BandedPicture;
}

class QAction;
class QFrame;
class QListWidget;

namespace tolmera {

// The main window, named after the program.
class Tolmera : public QMainWindow {
    Q_OBJECT
  public:
    // terminate ends the program at once (ExitProgram); it does not return. leaving runs as the
    // end begins, before the closing sound.
    Tolmera(ProgramState& state, Actions& actions, std::function<void()> terminate,
            std::function<void()> leaving = {});

    // The window's opening: chapters, show, sound setting and opening sound, user record.
    void Open();

    // Opens the section panel of the chapter selected in the chapter list; false when its
    // catalogue could not be read.
    bool ShowSections();
    // Opens the entry selected in the section list; a lesson opens over the given window, by
    // default this one.
    void OpenSelectedSection(QWidget* over = nullptr);
    void ResumeLesson();
    // Opens a chapter's lesson as the section list does, both lists showing it; false when the
    // course has no such lesson.
    bool OpenLessonAt(int chapter, int section, QWidget* over);
    void ShowProgress();
    void HideSectionPanel();

    QListWidget* ChaptersList() const { return chaptersList_; }
    QListWidget* SectionsList() const { return sectionsList_; }
    QFrame* SectionPanel() const { return picture2_; }
    QAction* PlaySoundsAction() const { return mnuTurnOnSounds_; }
    QAction* TurnSoundsOffAction() const { return mnuTurnOffSounds_; }
    QAction* ExitAction() const { return mnuExit_; }
    QAction* ResumeAction() const { return mnuResume_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildMenus();
    void SetSounds(bool on);
    void KeepChoosingAnEntry();
    [[noreturn]] void Exit();

    ProgramState& state_;
    Actions& actions_;
    std::function<void()> terminate_;
    std::function<void()> leaving_;
    platform::BandedPicture* image1_;
    QFrame* picture1_;
    QListWidget* chaptersList_;
    QFrame* picture2_;
    QListWidget* sectionsList_;
    QAction* mnuResume_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuTurnOnSounds_ = nullptr;
    QAction* mnuTurnOffSounds_ = nullptr;
};

} // namespace tolmera
