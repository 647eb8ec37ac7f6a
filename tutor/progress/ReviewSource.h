#pragma once
// A review sitting as a source of problems for the problem window: the problems due today,
// each loaded from its own lesson in turn, with the caption "Review: " and that lesson's title.
// Nothing is asked on leaving and no save or resume file is written: the first answer to each
// problem moves it between the review's boxes, and the progress file is written once at the end.

#include "lesson/Answers.h"
#include "lesson/ProblemSource.h"
#include "progress/CourseProgress.h"
#include "progress/ProgressStore.h"

#include <map>
#include <vector>

namespace tolmera {

class ReviewSource : public ProblemSource {
  public:
    ReviewSource(const CourseOutline& outline, std::vector<ProblemPlace> due, ProgressStore& store);

    std::string Start(ProgramState& state, NavigationButtons& buttons,
                      const std::function<void()>& askLessonPrompt) override;
    bool Next(ProgramState& state, NavigationButtons& buttons) override;
    bool Previous(ProgramState& state, NavigationButtons& buttons) override;
    bool MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons) override;
    bool HasPrevious(const ProgramState& state) const override;
    bool HasNext(const ProgramState& state) const override;
    void Answered(const ProgramState& state, bool right) override;
    void End(ProgramState& state, const std::function<void()>& askLessonPrompt) override;
    std::string Caption(const ProgramState& state) const override;

    // Right and wrong among the review's first answers, and the percentage right.
    ScoreFigures Score() const;
    bool AnyAnswered() const { return !firstVerdicts_.empty(); }

  private:
    void Load(ProgramState& state, NavigationButtons& buttons);

    std::map<std::pair<int, int>, std::string> titles_;
    std::vector<ProblemPlace> due_;
    ProgressStore& store_;
    size_t index_ = 0;
    std::map<size_t, bool> firstVerdicts_;
};

} // namespace tolmera
