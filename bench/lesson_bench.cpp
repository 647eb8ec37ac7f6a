// The lesson engine on a lesson of the largest size, 32767 lines and 30 problems, each beside
// a plain reading of the same file into lines.

#include "lesson/LessonEngine.h"
#include "platform/DosNamespace.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LineCount = 32767;
constexpr int Problems = 30;

// Writes CHAPTER1.1T into a fresh directory made current: groups of instructions, examples,
// details, problem, worked solution and answer, padded with detail text to the full size.
class BenchLesson {
  public:
    BenchLesson() {
        dir_ =
            std::filesystem::temp_directory_path() / ("lesson_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        setenv("TOLMERA_DRIVE_C", dir_.c_str(), 1);
        std::filesystem::current_path(dir_);
        platform::DosNamespace::Instance().Reset();
        std::vector<std::string> lines;
        const int perGroup = LineCount / Problems;
        for (int k = 1; k <= Problems; ++k) {
            size_t start = lines.size();
            std::string n = std::to_string(k);
            lines.push_back("\x84\x8B"
                            "Choose the word that completes sentence " +
                            n + ".");
            lines.push_back("Read the whole sentence first.");
            lines.push_back("#\x83:  The girls lost \xB6their\xB7 books.");
            lines.push_back("\x82  A pronoun agrees with its antecedent.");
            // Detail lines fill the group to its share; the last group fills the lesson.
            const size_t groupEnd = k == Problems ? LineCount : start + perGroup;
            while (lines.size() + 4 < groupEnd)
                lines.push_back("\x88"
                                "Detail text about\x8B\x87 pronouns, line " +
                                std::to_string(lines.size() + 1) + ".");
            lines.push_back("\x7F " + n + ".  Each of the boys did ___ work.");
            lines.push_back("A) their   B) his   C) them   D) there");
            lines.push_back("\x81  Each is singular, so the pronoun is his.");
            lines.push_back("\x80 B");
        }
        std::ofstream out(dir_ / "CHAPTER1.1T", std::ios::binary);
        out << lines.size() << "\r\n";
        for (const std::string& line : lines)
            out << line << "\r\n";
    }
    ~BenchLesson() { std::filesystem::remove_all(dir_); }

    std::filesystem::path File() const { return dir_ / "CHAPTER1.1T"; }

  private:
    std::filesystem::path dir_;
};

BenchLesson& Lesson() {
    static BenchLesson lesson;
    return lesson;
}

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
    if (state.LessonLineCount != LineCount || state.ProblemCount != Problems)
        bench.SkipWithError("the lesson did not load");
}

void ForwardPass(benchmark::State& bench) {
    tolmera::ProgramState state = LoadedState();
    int found = 0;
    for (auto _ : bench) {
        state.ScanLine = 0;
        found = 0;
        do {
            tolmera::ScanNextProblem(state);
            found += state.ProblemFound;
        } while (state.ProblemFound != 0);
    }
    if (found != Problems)
        bench.SkipWithError("the forward pass missed problems");
}

void RescanLastProblem(benchmark::State& bench) {
    tolmera::ProgramState state = LoadedState();
    state.CurrentProblem = Problems;
    for (auto _ : bench)
        tolmera::RescanToCurrentProblem(state);
    if (state.TargetReached != 1)
        bench.SkipWithError("the re-scan missed its problem");
}

} // namespace

BENCHMARK(BaselineReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLessonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ForwardPass)->Unit(benchmark::kMillisecond);
BENCHMARK(RescanLastProblem)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
