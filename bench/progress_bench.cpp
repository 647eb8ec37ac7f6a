// The progress over the whole sample course with every lesson answered and saved: the figures
// the progress window shows as it opens (catalogues, lessons, save files, progress file), the
// window's opening itself, and the teacher's report over a class of 40 such students, as CSV
// and as PDF.

#include "ReportCommand.h"
#include "platform/DosNamespace.h"
#include "progress/CourseProgress.h"
#include "progress/Progress.h"
#include "progress/ProgressStore.h"
#include "progress/Spacing.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The names of the two report benchmarks carry this number too, so change them together.
constexpr int ClassSize = 40;

// A temporary tree: drive C: with the data directory of one student, and a class of students'
// data directories; the sample course is the current directory.
class BenchClass {
  public:
    // The order matters. ReadCourseOutline takes no path, so the current directory is moved to the
    // course before it runs, and WriteStudent walks outline_, so no student can be written until
    // the outline is read.
    BenchClass() {
        // The process id keeps two benches running at the same time out of each other's tree.
        root_ = fs::temp_directory_path() / ("progress_bench_" + std::to_string(getpid()));
        fs::create_directories(root_ / "c" / "TOLMERA");
        setenv("TOLMERA_DRIVE_C", (root_ / "c").c_str(), 1);
        fs::current_path(TOLMERA_BENCH_COURSE_DIR);
        platform::DosNamespace::Instance().Reset();
        outline_ = tolmera::ReadCourseOutline();
        WriteStudent(root_ / "c" / "TOLMERA", "Ann");
        // These students lie outside drive C:, under Class(), so the report runs over exactly
        // ClassSize of them and Ann, whose data the window benchmarks read, is not among them.
        for (int s = 1; s <= ClassSize; ++s)
            WriteStudent(Class() / ("student" + std::to_string(s)) / "TOLMERA",
                         "Student " + std::to_string(s));
    }
    ~BenchClass() { fs::remove_all(root_); }

    fs::path Class() const { return root_ / "class"; }
    fs::path Root() const { return root_; }
    const tolmera::CourseOutline& Outline() const { return outline_; }
    int Problems() const { return problems_; }

  private:
    // Every problem of the course answered: the odd ones right, the even ones missed first.
    void WriteStudent(const fs::path& dir, const std::string& name) {
        fs::create_directories(dir);
        std::ofstream(dir / "TOLMERA2.DAT", std::ios::binary) << "\r\n\r\n" << name << "\r\n";
        tolmera::ProgressBook book;
        // Counting starts again for each student, so after the constructor problems_ holds the
        // problems of one student and not the sum over all of them.
        problems_ = 0;
        for (const tolmera::CourseChapter& chapter : outline_) {
            for (const tolmera::CourseLesson& lesson : chapter.lessons) {
                // One save file per lesson: chapter 3, section 2 gives LESST23.2.
                std::ofstream save(dir / ("LESST2" + std::to_string(lesson.chapter) + "." +
                                          std::to_string(lesson.section)),
                                   std::ios::binary);
                save << " 1  0  0 \r\n";
                for (int k = 1; k <= 30; ++k) {
                    std::string answer;
                    // An even problem gets B when its key is A and A otherwise, so its answer is
                    // wrong whatever the key: key C at problem 2 saves A.
                    if (k <= lesson.keys.problems)
                        answer = k % 2 ? lesson.keys.keys[k]
                                       : std::string(lesson.keys.keys[k] == "A" ? "B" : "A");
                    save << answer << "\r\n";
                    if (k <= lesson.keys.problems) {
                        // The book records the same problem as right for odd k and missed for even
                        // k, in step with the letter just saved, so the progress file and the save
                        // files tell one story.
                        tolmera::AnswerInLesson(book, {lesson.chapter, lesson.section, k},
                                                lesson.keys.hashes[k], k % 2 == 1,
                                                tolmera::SystemToday());
                        ++problems_;
                    }
                }
            }
        }
        // Written once, after the last lesson, because the book gathers the whole course.
        std::ofstream progress(dir / tolmera::ProgressFileName, std::ios::binary);
        for (const std::string& line : tolmera::ProgressLines(book))
            progress << line << "\r\n";
    }

    fs::path root_;
    tolmera::CourseOutline outline_;
    int problems_ = 0;
};

// The tree is built on the first call, shared by all the benchmarks and removed as the program
// exits. Benchmarks must therefore leave the students' files as they found them.
BenchClass& Data() {
    static BenchClass data;
    return data;
}

// What the progress window reads and works out as it opens.
void ProgressWindowFigures(benchmark::State& bench) {
    // Called before the loop so that building the tree is not timed when this benchmark is the
    // first to need it.
    Data();
    tolmera::ProgramState state;
    state.DataDirectory = "C:\\TOLMERA";
    int answered = 0;
    for (auto _ : bench) {
        // Read anew in every pass, since reading the catalogues is part of the cost measured;
        // Data().Outline() would leave it out.
        tolmera::CourseOutline outline = tolmera::ReadCourseOutline();
        tolmera::ProgressStore store(state, tolmera::SystemToday);
        auto chapters = tolmera::ProgressOfCourse(
            outline,
            [&](int c, int s) { return tolmera::ReadSavedAnswers(state.DataDirectory, c, s); },
            store.Book(), store.Today());
        answered = 0;
        for (const auto& chapter : chapters)
            answered += chapter.total.answered;
        benchmark::DoNotOptimize(answered);
    }
    // Missed problems count as answered too, so the sum has to equal every problem of the course.
    // Without this check, a reader that skipped files would only look faster.
    if (answered != Data().Problems())
        bench.SkipWithError("not every problem was counted");
}

// From the menu entry to the window shown with every row filled.
void ProgressWindowOpens(benchmark::State& bench) {
    Data();
    tolmera::ProgramState state;
    state.DataDirectory = "C:\\TOLMERA";
    int rows = 0;
    for (auto _ : bench) {
        // The store is made inside the loop so that its work is timed with the window's. Both are
        // destroyed at the end of the pass, so closing the window is in the figure as well.
        tolmera::ProgressStore store(state, tolmera::SystemToday);
        tolmera::Progress window(nullptr, state, store, {});
        window.show();
        // show() leaves events waiting in the queue; handling them here brings them into the timed
        // pass.
        QApplication::processEvents();
        rows = window.Tree()->topLevelItemCount();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != 11)
        bench.SkipWithError("the window does not show the chapters");
}

// An empty output leaves out the -o option; any other name becomes a file in the bench's own tree,
// which goes when the tree does. The arguments are made once, outside the timing, while the
// streams are new in each pass so that text does not pile up.
void ReportOfAClass(benchmark::State& bench, const char* output) {
    Data();
    std::vector<std::string> args{Data().Class().string(), "--course", TOLMERA_BENCH_COURSE_DIR,
                                  "-q"};
    if (*output)
        args.insert(args.end(), {"-o", (Data().Root() / output).string()});
    for (auto _ : bench) {
        std::ostringstream out, err;
        if (lessontool::RunReport(args, out, err) != lessontool::ReportDone)
            bench.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
}

void ReportOf40StudentsAsCsv(benchmark::State& bench) {
    ReportOfAClass(bench, "");
}
void ReportOf40StudentsAsPdf(benchmark::State& bench) {
    ReportOfAClass(bench, "class.pdf");
}

} // namespace

BENCHMARK(ProgressWindowFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(ProgressWindowOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOf40StudentsAsCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOf40StudentsAsPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The final 0 keeps a value the caller has already set, so the bench can still be run on a
    // real display. It has to come before QApplication, which picks its platform as it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Built first so that Qt takes its own options out of argc and argv before the benchmark
    // library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
