/*
 * Runs the render command in stages: the arguments become options, the named paths become a list
 * of lessons, the lessons are loaded one by one, their directories are made, and threads then draw
 * them. A fault in a lesson or catalogue is reported and counted, and the other lessons are still
 * rendered. Bad arguments, an unknown path, a failed write or an exception caught here end in
 * RenderBadUsage instead.
 */
#include "RenderCommand.h"

#include "CourseFiles.h"
#include "LessonRender.h"
#include "lesson/LessonLoader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

struct RenderOptions {
    std::vector<fs::path> paths;
    fs::path out = ".";
    bool quiet = false;
};

std::optional<RenderOptions> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-q") {
            options.quiet = true;
        } else if (args[i] == "-o") {
            // Steps over the option's value, so that it is not taken for a path; a later -o
            // replaces an earlier one. Anything other than -q and -o counts as a path, even with a
            // dash in front.
            if (++i == args.size()) {
                err << "render: -o needs a directory\n";
                return std::nullopt;
            }
            options.out = args[i];
        } else {
            options.paths.emplace_back(args[i]);
        }
    }
    if (options.paths.empty()) {
        err << "render: name lesson files, catalogues or course directories\n";
        return std::nullopt;
    }
    return options;
}

// The lessons a path names, in the course's order; what keeps a lesson from being found is a
// fault of the path.
class LessonList {
  public:
    // Only references are kept, so the loading place and the stream must outlive the list.
    LessonList(LoadingPlace& place, std::ostream& err) : place_(place), err_(err) {}

    // False when the path names nothing that can be read.
    bool Add(const fs::path& path) {
        return VisitNamedPath(
            path, {[this](const fs::path& file, int chapter) { AddCatalogue(file, chapter); },
                   [this](const fs::path& file, int chapter) {
                       Fault(file, 1,
                             "the catalogue of chapter " + std::to_string(chapter) + " is missing");
                   },
                   [this](const fs::path& file) { lessons.push_back(file); }});
    }

    // Also called for the faults found while loading. The count decides the exit code at the end:
    // one fault is enough for RenderFaults, even when every other lesson was rendered.
    void Fault(const fs::path& file, int line, const std::string& message) {
        err_ << file.string() << ":" << line << ": " << message << "\n";
        ++faults;
    }

    std::vector<fs::path> lessons;
    int faults = 0;

  private:
    void AddCatalogue(const fs::path& file, int chapter) {
        std::optional<std::string> bytes = ReadFileBytes(file);
        // A file that cannot be read and a catalogue the tutor refuses both end up empty here and
        // give the same single fault.
        std::optional<int> sections = bytes ? place_.LoadCatalogue(*bytes) : std::nullopt;
        if (!sections) {
            Fault(file, 1, "the tutor cannot read the catalogue");
            return;
        }
        for (int section = 1; section <= *sections; ++section) {
            if (auto lesson = FindSectionLesson(file.parent_path(), chapter, section))
                lessons.push_back(*lesson);
            else
                Fault(file, section,
                      "section " + std::to_string(section) + " has no lesson file " +
                          tolmera::LessonFileName(chapter, section));
        }
    }

    LoadingPlace& place_;
    std::ostream& err_;
};

struct RenderTally {
    int lessons = 0, problems = 0, images = 0;
    std::string unwritable; // the first file that could not be written
};

// Each loaded lesson is drawn and written by one of as many threads as the machine has cores;
// told is called, one call at a time, as each lesson is done.
template <typename DirOf, typename Told>
RenderTally RenderSideBySide(const std::vector<LoadedLesson>& lessons, DirOf dirOf, Told told) {
    RenderTally tally;
    std::mutex lock;
    // The next lesson to take. The atomic step hands each index to one thread only, and a thread
    // done with a short lesson goes straight on to another.
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < lessons.size(); i = next++) {
            // A lesson without a state has had its faults reported at loading; it is passed over
            // and not counted in the tally.
            if (!lessons[i].state)
                continue;
            // Drawing and writing happen outside the lock, so lessons really run side by side; the
            // lock covers just the tally and the progress call. A lesson that failed to write
            // still adds the problems and images it got through.
            LessonRendering done = RenderLesson(lessons[i], dirOf(lessons[i]));
            std::lock_guard<std::mutex> hold(lock);
            // First means first to finish, which need not be the first in the list.
            if (!done.unwritable.empty() && tally.unwritable.empty())
                tally.unwritable = done.unwritable;
            tally.problems += done.problems;
            tally.images += done.images;
            told(lessons[i], done, ++tally.lessons);
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. With 8 cores and 3 lessons there
    // are 3 threads: two workers and the calling one. With no lessons no worker starts and work
    // returns at once.
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), lessons.size());
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t) // and this thread too
        workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so all must have ended before it
    // returns.
    for (std::thread& worker : workers)
        worker.join();
    return tally;
}

} // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& err) {
    std::optional<RenderOptions> options = ParseOptions(args, err);
    if (!options)
        return RenderBadUsage;
    const auto start = std::chrono::steady_clock::now();
    try {
        // Made inside the try block because its constructor throws when there is no temporary
        // directory.
        LoadingPlace place;
        LessonList list(place, err);
        for (const fs::path& path : options->paths) {
            // One unknown path ends the command before any lesson is loaded or written.
            if (!list.Add(path)) {
                err << path.string() << ": no such file or directory\n";
                return RenderBadUsage;
            }
        }
        std::vector<LoadedLesson> lessons;
        for (const fs::path& file : list.lessons) {
            // Loading stays on this thread because it changes the process's current directory. All
            // of it is done before the threads start, and they only read the finished vector.
            lessons.push_back(LoadForRendering(file, place));
            for (const Finding& f : lessons.back().faults)
                list.Fault(file, f.line, f.message);
        }
        // One lesson's pages go straight into the output directory, several lessons' each
        // into a directory of its own there.
        const bool oneLesson = lessons.size() == 1;
        // Lessons with faults count too: of two named files, the good one still gets its own
        // directory when the other cannot be drawn.
        auto dirOf = [&](const LoadedLesson& lesson) {
            return oneLesson ? options->out : options->out / LessonName(lesson.file);
        };
        for (const LoadedLesson& lesson : lessons) {
            std::error_code ec;
            // Made before any drawing, so an output place that cannot be created is found before
            // the long work starts. A directory that already exists is no error.
            fs::create_directories(dirOf(lesson), ec);
            if (ec) {
                err << dirOf(lesson).string() << ": cannot be written (" << ec.message() << ")\n";
                return RenderBadUsage;
            }
        }
        RenderTally tally = RenderSideBySide(
            lessons, dirOf,
            [&](const LoadedLesson& lesson, const LessonRendering& done, int finished) {
                if (!options->quiet)
                    err << "render: " << finished << " of " << lessons.size() << " lessons ("
                        << LessonName(lesson.file) << ": " << done.problems << " problems, "
                        << done.images << " images)\n";
            });
        // Checked once all threads are done, so the other lessons' files are already written by
        // then.
        if (!tally.unwritable.empty()) {
            err << tally.unwritable << ": cannot be written\n";
            return RenderBadUsage;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        if (!options->quiet)
            err << "rendered " << tally.lessons << " lessons, " << tally.problems << " problems, "
                << tally.images << " images into " << options->out.string() << " in "
                << elapsed.count() << " ms\n";
        return list.faults == 0 ? RenderDone : RenderFaults;
    } catch (const std::exception& failure) { // no temporary directory, a full disk
        err << "render: " << failure.what() << "\n";
        return RenderBadUsage;
    }
}

} // namespace lessontool
