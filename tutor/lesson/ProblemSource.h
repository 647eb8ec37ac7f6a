#pragma once
// Where the problem window's problems come from. The window draws, answers and opens its tools
// as ever; the source says which problem comes first, which comes next and before, and what
// leaving does. A lesson is the usual source; a review of problems from many lessons is another.

#include "lesson/ProblemNavigation.h"
#include "shared/ProgramState.h"

#include <functional>
#include <map>
#include <string>

namespace tolmera {

// The verdict of the first answer to each problem in one sitting, by problem number.
using FirstVerdicts = std::map<int, bool>;

class ProblemSource {
  public:
    virtual ~ProblemSource() = default;

    // Fills the lesson tables and buffers for the first problem; returns the caption of the
    // problem count label. askLessonPrompt shows the lesson prompt as set in the state.
    virtual std::string Start(ProgramState& state, NavigationButtons& buttons,
                              const std::function<void()>& askLessonPrompt) = 0;
    // Next and Previous: whether the buffers now hold a problem to show.
    virtual bool Next(ProgramState& state, NavigationButtons& buttons) = 0;
    virtual bool Previous(ProgramState& state, NavigationButtons& buttons) = 0;
    // After a right answer: whether the window moved on to another problem.
    virtual bool MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons) = 0;
    // Whether PgUp and PgDn have a problem to go to.
    virtual bool HasPrevious(const ProgramState& state) const = 0;
    virtual bool HasNext(const ProgramState& state) const = 0;
    // An answer to the current problem, once its verdict has been shown.
    virtual void Answered(const ProgramState& state, bool right) = 0;
    // Leaving the window ("E&xit").
    virtual void End(ProgramState& state, const std::function<void()>& askLessonPrompt) = 0;
    // The window's caption for the problem shown; empty keeps the caption the window was given.
    virtual std::string Caption(const ProgramState&) const { return std::string(); }
};

// The lesson of CurrentChapter and CurrentSection, as the main window opens it: afresh, saved
// or resumed, from problem to problem in order. Leaving asks to save changed answers, always
// writes the resume file, and then hands the sitting's first verdicts to closed.
class LessonSource : public ProblemSource {
  public:
    explicit LessonSource(
        std::function<void(const ProgramState&, const FirstVerdicts&)> closed = nullptr)
        : closed_(std::move(closed)) {}

    std::string Start(ProgramState& state, NavigationButtons& buttons,
                      const std::function<void()>& askLessonPrompt) override;
    bool Next(ProgramState& state, NavigationButtons& buttons) override;
    bool Previous(ProgramState& state, NavigationButtons& buttons) override;
    bool MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons) override;
    bool HasPrevious(const ProgramState& state) const override;
    bool HasNext(const ProgramState& state) const override;
    void Answered(const ProgramState& state, bool right) override;
    void End(ProgramState& state, const std::function<void()>& askLessonPrompt) override;

  private:
    std::function<void(const ProgramState&, const FirstVerdicts&)> closed_;
    FirstVerdicts firstVerdicts_;
};

} // namespace tolmera
