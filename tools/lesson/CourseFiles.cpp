/*
 * Reads and writes whole files and turns course names into paths. Lookups go through
 * FindIgnoringCase, so they also work where the file system tells upper from lower case.
 * VisitNamedPath builds on them: it sorts a path into course directory, catalogue or lesson and
 * calls the matching callback.
 */
#include "CourseFiles.h"

#include "course/CourseLayout.h"
#include "course/SectionCatalogue.h"
#include "lesson/LessonLoader.h"
#include "platform/Ansi.h"
#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace lessontool {

std::optional<std::string> ReadFileBytes(const fs::path& path) {
    // Binary mode keeps CR LF as stored; the checks of line ends depend on it.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFileBytes(const fs::path& path, const std::string& bytes) {
    try {
        platform::ReplaceFileSafely(path, bytes);
    } catch (const platform::RuntimeError&) {
        return false;
    }
    return true;
}

std::optional<fs::path> FindIgnoringCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // The exact name is tried first: it saves listing the directory and wins over an entry that
    // differs only in case.
    if (fs::is_regular_file(dir / name, ec))
        return dir / name;
    std::string upper = platform::UpperAnsi(name);
    // With the error code, a directory that is missing, such as lessons/, does not throw: the loop
    // ends at once and nothing is found.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (platform::UpperAnsi(it->path().filename().string()) == upper && it->is_regular_file(ec))
            return it->path();
    return std::nullopt;
}

std::optional<int> CatalogueChapter(const std::string& fileName) {
    const std::string prefix = "CHAPTER.";
    std::string upper = platform::UpperAnsi(fileName);
    // One or two characters must follow the prefix, and both must be digits: "chapter.10" gives 1
    // * 10 + 0 = 10, while "CHAPTER.", "CHAPTER.100" and "CHAPTER.1A" give nothing.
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

std::optional<fs::path> FindSectionLesson(const fs::path& dir, int chapter, int section) {
    std::string name = tolmera::LessonFileName(chapter, section);
    if (auto lesson = FindIgnoringCase(dir, name))
        return lesson;
    return FindIgnoringCase(dir / "lessons", name + ".txt");
}

bool IsLessonSource(const fs::path& file) {
    return platform::UpperAnsi(file.extension().string()) == ".TXT";
}

std::string LessonName(const fs::path& file) {
    // Only the last extension of a source is dropped, so "NAME.2.txt" gives "NAME.2"; a lesson
    // file's own extension is part of its name and stays.
    return (IsLessonSource(file) ? file.stem() : file.filename()).string();
}

bool VisitNamedPath(const fs::path& path, const NamedFiles& visit) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // Each chapter leads to exactly one callback, in ascending order.
        for (int chapter = 1; chapter <= tolmera::ChapterCount; ++chapter) {
            const std::string name = tolmera::CatalogueFileName(chapter);
            if (auto file = FindIgnoringCase(path, name))
                visit.catalogue(*file, chapter);
            else
                visit.missingCatalogue(path / name, chapter);
        }
        return true;
    }
    if (!fs::is_regular_file(path, ec))
        return false;
    if (std::optional<int> chapter = CatalogueChapter(path.filename().string()))
        visit.catalogue(path, *chapter);
    else
        visit.lesson(path);
    return true;
}

} // namespace lessontool
