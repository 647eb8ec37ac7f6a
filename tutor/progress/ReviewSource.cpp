/*
 * Walks the list of due problems by index, loading the current one's lesson into the state at each
 * step. First verdicts gather under their list index while the sitting runs. End turns them into
 * box moves and saves once; Score counts the same verdicts and leaves them in place, so it works
 * during the sitting and after it.
 */
#include "progress/ReviewSource.h"

#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"
#include "progress/Spacing.h"

namespace tolmera {

ReviewSource::ReviewSource(const CourseOutline& outline, std::vector<ProblemPlace> due,
                           ProgressStore& store)
    : due_(std::move(due)), store_(store) {
    for (const CourseChapter& chapter : outline)
        for (const CourseLesson& lesson : chapter.lessons)
            titles_[{lesson.chapter, lesson.section}] = lesson.title;
}

// The lesson of the current problem, loaded afresh, with the problem's buffers filled.
void ReviewSource::Load(ProgramState& state, NavigationButtons& buttons) {
    const ProblemPlace& place = due_[index_];
    state.CurrentChapter = static_cast<int16_t>(place.chapter);
    state.CurrentSection = static_cast<int16_t>(place.section);
    // The order matters: chapter and section are set before the load, and the problem number
    // before the rescan, since both calls get their place from the state alone.
    LoadLessonFile(state);
    ResetLessonProgress(state);
    state.CurrentProblem = static_cast<int16_t>(place.problem);
    RescanToCurrentProblem(state);
    RememberSavedAnswers(state);
    bool hasPrevious = index_ > 0, hasNext = index_ + 1 < due_.size();
    buttons.previousVisible = buttons.previousEnabled = hasPrevious;
    buttons.nextVisible = buttons.nextEnabled = hasNext;
}

std::string ReviewSource::Start(ProgramState& state, NavigationButtons& buttons,
                                const std::function<void()>&) {
    index_ = 0;
    // Load indexes the list without a check, so an empty list must return before it.
    if (due_.empty())
        return "Total Problems 0";
    Load(state, buttons);
    return "Total Problems " + std::to_string(due_.size());
}

bool ReviewSource::Next(ProgramState& state, NavigationButtons& buttons) {
    if (!HasNext(state))
        return false;
    ++index_;
    Load(state, buttons);
    // The index has moved by now, whichever result is returned.
    return state.TargetReached != 0;
}

bool ReviewSource::Previous(ProgramState& state, NavigationButtons& buttons) {
    if (!HasPrevious(state))
        return false;
    --index_;
    Load(state, buttons);
    return state.TargetReached != 0;
}

bool ReviewSource::MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons) {
    return Next(state, buttons);
}

bool ReviewSource::HasPrevious(const ProgramState&) const {
    return index_ > 0;
}

bool ReviewSource::HasNext(const ProgramState&) const {
    // Adding to the index, not subtracting from the size, keeps an empty list right: an unsigned 0
    // - 1 would wrap to a huge number.
    return index_ + 1 < due_.size();
}

void ReviewSource::Answered(const ProgramState&, bool right) {
    if (!due_.empty())
        firstVerdicts_.emplace(index_, right);
}

void ReviewSource::End(ProgramState&, const std::function<void()>&) {
    // The verdicts are not cleared here, so End must run once a sitting: a second run would take a
    // right answer from box 2 to 3 and then on to 4.
    for (const auto& [index, right] : firstVerdicts_)
        AnswerInReview(store_.Book(), due_[index], right, store_.Today());
    if (!firstVerdicts_.empty())
        store_.Save();
}

std::string ReviewSource::Caption(const ProgramState&) const {
    if (due_.empty())
        return std::string();
    const ProblemPlace& place = due_[index_];
    auto title = titles_.find({place.chapter, place.section});
    return "Review: " + (title == titles_.end() ? std::string() : title->second);
}

ScoreFigures ReviewSource::Score() const {
    ScoreFigures score{0, 0, 0};
    // Problems passed over count on neither side: with 3 right and 1 wrong out of 10 due, the
    // percentage is taken of 4.
    for (const auto& [index, right] : firstVerdicts_)
        ++(right ? score.right : score.wrong);
    score.percent = PercentRight(score.right, score.right + score.wrong);
    return score;
}

} // namespace tolmera
