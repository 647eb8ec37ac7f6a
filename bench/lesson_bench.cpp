// The lesson engine on a lesson of the largest size, 32767 lines and 30 problems, and on a
// typical lesson of the course, each beside a plain reading of the same file into lines; the
// catalogue reader and the save and resume writers.

#include "BenchLesson.h"
#include "course/SectionCatalogue.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"
#include "lesson/LessonFiles.h"
#include "platform/DosNamespace.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times reading a lesson, scanning its problems, reading a catalogue and writing the two state
// files, with plain line-by-line reads as the yardstick. Lesson() must run before anything loads
// the large lesson: its first call writes the file, makes its directory current and maps drive C,
// and later calls change nothing. That current directory is shared by the whole process, so a
// benchmark that moves to the course directory moves back at its end. Checks sit after the timed
// loops, so they cost no measured time.
tolmera::ProgramState LoadedState() {
    Lesson();
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    tolmera::LoadLessonFile(state);
    return state;
}

void BaselineReadLines(benchmark::State& bench) {
    for (auto _ : bench) {
        std::ifstream in(Lesson().File(), std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        // Binary mode leaves the "\r" on each line. The leading count is read as a line too, so
        // the vector ends with 32768 entries.
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
}

void LoadLessonFile(benchmark::State& bench) {
    Lesson();
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    for (auto _ : bench)
        benchmark::DoNotOptimize(tolmera::LoadLessonFile(state));
    // One state serves all iterations, so this also catches a load that adds to the previous one:
    // two loads would then give 60 problems, not 30.
    if (state.LessonLineCount != LineCount || state.ProblemCount != LessonProblems)
        bench.SkipWithError("the lesson did not load");
}

void ForwardPass(benchmark::State& bench) {
    tolmera::ProgramState state = LoadedState();
    int found = 0;
    for (auto _ : bench) {
        // Each iteration starts again from the top; without this, the second would begin where the
        // first ran out of problems. A full pass makes 31 calls, 30 that find a problem and one
        // that finds none and ends the loop.
        state.ScanLine = 0;
        found = 0;
        do {
            tolmera::ScanNextProblem(state);
            found += state.ProblemFound;
        } while (state.ProblemFound != 0);
    }
    if (found != LessonProblems)
        bench.SkipWithError("the forward pass missed problems");
}

void RescanLastProblem(benchmark::State& bench) {
    tolmera::ProgramState state = LoadedState();
    // The longest way to go: the last problem's line is 32764 of 32767, with only its choices,
    // solution and answer after it.
    state.CurrentProblem = LessonProblems;
    for (auto _ : bench)
        tolmera::RescanToCurrentProblem(state);
    if (state.TargetReached != 1)
        bench.SkipWithError("the re-scan missed its problem");
}

// Makes a host directory the current drive and directory.
void EnterDirectory(const std::filesystem::path& dir) {
    platform::DosNamespace& dos = platform::DosNamespace::Instance();
    std::string path = dos.ToDos(dir);
    dos.ChangeDrive(path[0]);
    dos.ChangeDirectory(path);
}

// A typical lesson and a catalogue of the assembled course.
const char* const CourseLesson = TOLMERA_BENCH_COURSE_DIR "/CHAPTER3.1T";

void BaselineReadCourseLesson(benchmark::State& bench) {
    for (auto _ : bench) {
        std::ifstream in(CourseLesson, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
}

void LoadCourseLesson(benchmark::State& bench) {
    // Must come before EnterDirectory, since the first call makes the temporary directory current
    // and would undo the move.
    Lesson();
    EnterDirectory(TOLMERA_BENCH_COURSE_DIR);
    tolmera::ProgramState state;
    state.CurrentChapter = 3;
    state.CurrentSection = 1;
    for (auto _ : bench)
        benchmark::DoNotOptimize(tolmera::LoadLessonFile(state));
    if (state.ProblemCount < 8)
        bench.SkipWithError("the course lesson did not load");
    // Reached even after SkipWithError, which only records the failure and does not return. Later
    // benchmarks need the large lesson's directory current again.
    EnterDirectory(Lesson().File().parent_path());
}

void LoadChapterSections(benchmark::State& bench) {
    Lesson();
    EnterDirectory(TOLMERA_BENCH_COURSE_DIR);
    tolmera::ProgramState state;
    bool ok = false;
    int16_t count = 0;
    for (auto _ : bench)
        tolmera::LoadChapterSections(state, 1, ok, count);
    if (!ok)
        bench.SkipWithError("the catalogue did not load");
    EnterDirectory(Lesson().File().parent_path());
}

tolmera::ProgramState StateWithAnswers() {
    tolmera::ProgramState state = LoadedState();
    // Drive C is mapped to the temporary directory, which is removed at exit.
    state.DataDirectory = "C:\\";
    state.CurrentProblem = 3;
    state.ScanLine = 58;
    // Answers the odd problems 1 to 29, so 15 are answered and 15 left blank.
    for (int k = 1; k <= 30; k += 2)
        state.StudentAnswers[k] = "B";
    return state;
}

void SaveLessonFile(benchmark::State& bench) {
    tolmera::ProgramState state = StateWithAnswers();
    for (auto _ : bench)
        tolmera::SaveLessonFile(state);
}

void WriteResumeFile(benchmark::State& bench) {
    tolmera::ProgramState state = StateWithAnswers();
    for (auto _ : bench)
        tolmera::WriteResumeFile(state);
}

} // namespace

BENCHMARK(BaselineReadCourseLesson)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCourseLesson)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadChapterSections)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveLessonFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteResumeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLessonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ForwardPass)->Unit(benchmark::kMillisecond);
BENCHMARK(RescanLastProblem)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
