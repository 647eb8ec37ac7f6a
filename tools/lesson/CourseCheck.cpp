#include "CourseCheck.h"

#include "LessonCheck.h"
#include "course/SectionCatalogue.h"
#include "lesson/LessonEngine.h"
#include "platform/Ansi.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

constexpr int ChapterCount = 11;
constexpr int MaxCatalogueLines = 18;

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The entry of dir named name, ignoring case as the tutor's file names do.
std::optional<fs::path> FindIgnoringCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec))
        return dir / name;
    std::string upper = platform::UpperAnsi(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (platform::UpperAnsi(it->path().filename().string()) == upper && it->is_regular_file(ec))
            return it->path();
    return std::nullopt;
}

std::vector<std::string> CatalogueLines(const std::string& bytes, bool& allCrLf) {
    std::vector<std::string> lines;
    allCrLf = true;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        allCrLf = allCrLf && crlf;
        lines.push_back(bytes.substr(start, end - start));
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

// The chapter of a catalogue name, "CHAPTER.10" in any case; nothing for other names.
std::optional<int> CatalogueChapter(const std::string& name) {
    const std::string prefix = "CHAPTER.";
    std::string upper = platform::UpperAnsi(name);
    if (upper.rfind(prefix, 0) != 0 || upper.size() == prefix.size() ||
        upper.size() > prefix.size() + 2)
        return std::nullopt;
    int chapter = 0;
    for (char c : upper.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return std::nullopt;
        chapter = chapter * 10 + (c - '0');
    }
    return chapter;
}

} // namespace

void CourseCheck::Report(const fs::path& file, int line, const std::string& message) {
    out_ << file.string() << ":" << line << ": " << message << "\n";
    ++findings_;
}

bool CourseCheck::CheckPath(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        CheckCourseDirectory(path);
        return true;
    }
    if (!fs::is_regular_file(path, ec))
        return false;
    if (std::optional<int> chapter = CatalogueChapter(path.filename().string()))
        CheckCatalogue(path, *chapter);
    else
        CheckLesson(path);
    return true;
}

void CourseCheck::CheckCourseDirectory(const fs::path& dir) {
    for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
        std::string name = tolmera::CatalogueFileName(chapter);
        if (auto file = FindIgnoringCase(dir, name))
            CheckCatalogue(*file, chapter);
        else
            Report(dir / name, 1,
                   "the catalogue of chapter " + std::to_string(chapter) +
                       " is missing: the tutor cannot open the chapter");
    }
}

// The catalogue, then each lesson it lists: the lesson file beside it, or else its source
// in lessons/ (as in the course's readable form).
void CourseCheck::CheckCatalogue(const fs::path& file, int chapter) {
    ++chapters_;
    std::optional<std::string> bytes = ReadAll(file);
    if (!bytes) {
        Report(file, 1, "cannot be read");
        return;
    }
    bool allCrLf = true;
    std::vector<std::string> lines = CatalogueLines(*bytes, allCrLf);
    if (!allCrLf)
        Report(file, 1, "the catalogue's lines do not all end with CR LF");
    std::optional<int> sections = place_.LoadCatalogue(*bytes);
    if (!sections) {
        if (lines.empty())
            Report(file, 1,
                   "the catalogue is empty: the tutor shows \"Can't find disk "
                   "information.\"");
        else if (lines.size() > MaxCatalogueLines)
            Report(file, MaxCatalogueLines + 1,
                   "the catalogue has " + std::to_string(lines.size()) +
                       " lines; the tutor refuses more than 18");
        else
            Report(file, 1, "the tutor cannot read the catalogue");
        return;
    }
    fs::path dir = file.parent_path();
    for (int section = 1; section <= *sections; ++section) {
        std::string name = tolmera::LessonFileName(chapter, section);
        if (auto lesson = FindIgnoringCase(dir, name))
            CheckLesson(*lesson);
        else if (auto source = FindIgnoringCase(dir / "lessons", name + ".txt"))
            CheckLesson(*source);
        else
            Report(file, section,
                   "section " + std::to_string(section) + " has no lesson file " + name);
    }
}

void CourseCheck::CheckLesson(const fs::path& file) {
    ++lessons_;
    std::optional<std::string> bytes = ReadAll(file);
    if (!bytes) {
        Report(file, 1, "cannot be read");
        return;
    }
    bool source = platform::UpperAnsi(file.extension().string()) == ".TXT";
    LessonReport report =
        source ? CheckLessonSource(*bytes, place_) : CheckLessonFile(*bytes, place_);
    problems_ += report.problems;
    for (const Finding& f : report.findings)
        Report(file, f.line, f.message);
}

} // namespace lessontool
