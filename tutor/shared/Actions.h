#pragma once
// The windows that one subsystem opens from another, handed over as actions so that each
// window depends only on the logic it needs. The application fills them in when it starts;
// an action left empty does nothing.

#include <functional>
#include <map>
#include <string>

class QWidget;

namespace tolmera {

struct ProgramState;

struct Actions {
    // Main window
    std::function<void(QWidget* parent, const std::string& caption)> openLesson;
    std::function<void(int chapter)> showChapterIntroVideo;
    std::function<void(int chapter)> showApplicationProblemVideo;
    std::function<void(QWidget* parent)> enterName;
    std::function<void()> loadUserRecord;
    std::function<void()> showAbout;
    std::function<void(int topic)> showHelpTopic;
    // "My Progress" over parent; openLesson opens a lesson over the given window as the
    // section list does.
    std::function<void(QWidget* parent, const std::function<void(QWidget* over, int chapter,
                                                                 int section)>& openLesson)>
        showProgress;

    // Problem window tools
    std::function<void(QWidget* parent)> showExamples;
    std::function<void(QWidget* parent)> showWorked;
    std::function<void(QWidget* parent)> showDetails;
    std::function<void(QWidget* parent)> showPrintDialog;
    std::function<void(QWidget* parent)> showScore;
    // "Resume Lesson?" or "Save Lesson?": the caller sets LessonPromptMode and
    // LessonPromptAnswer first and reads LessonPromptAnswer afterwards.
    std::function<void(QWidget* parent)> showLessonPrompt;
    // The problem window closed on a lesson (after the resume file), with the verdict of the
    // first answer to each problem of the sitting, by problem number.
    std::function<void(const ProgramState& lesson, const std::map<int, bool>& firstVerdicts)>
        lessonClosed;
};

template <typename F, typename... Args> void Run(const F& action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

} // namespace tolmera
