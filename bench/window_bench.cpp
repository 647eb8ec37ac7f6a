// Next and Previous in the problem window on the largest lesson: the scan or re-scan plus the
// drawing of the problem, which together must fit in one frame.

#include "BenchLesson.h"
#include "lesson/Problems.h"
#include "shared/Actions.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void NextThenPrevious(benchmark::State& bench, int from) {
    Lesson();
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    tolmera::Actions actions;
    tolmera::Problems window(nullptr, state, actions);
    window.SetProblemTextFont(12);
    while (state.CurrentProblem < from)
        window.GoToNextProblem();
    for (auto _ : bench) {
        window.GoToNextProblem();
        window.GoToPreviousProblem();
    }
    if (state.CurrentProblem != from)
        bench.SkipWithError("the window did not move");
}

// Moves between the last two problems: the longest re-scan of the lesson.
void NextAndPreviousAtTheEnd(benchmark::State& bench) {
    NextThenPrevious(bench, LessonProblems - 1);
}
void NextAndPreviousAtTheStart(benchmark::State& bench) {
    NextThenPrevious(bench, 1);
}

} // namespace

BENCHMARK(NextAndPreviousAtTheStart)->Unit(benchmark::kMillisecond);
BENCHMARK(NextAndPreviousAtTheEnd)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
