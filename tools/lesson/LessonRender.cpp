#include "LessonRender.h"

#include "ContactSheet.h"
#include "CourseFiles.h"
#include "LessonSource.h"
#include "LessonViews.h"

#include <QImageWriter>
#include <QSaveFile>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

// Qt maps PNG quality to zlib's effort: 80 is its level 1, which writes a view several times
// faster than the default for files a fifth larger.
constexpr int PngQuality = 80;

QString HostPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Written whole or not at all, so an interrupted render leaves no half image behind. A view
// of at most 256 colours (most are) is written with a palette: the same pixels, written in a
// fraction of the time.
bool WritePng(const QImage& image, const fs::path& path) {
    QSaveFile file(HostPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    writer.setQuality(PngQuality);
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    const bool exact = indexed.convertToFormat(image.format()) == image;
    return writer.write(exact ? indexed : image) && file.commit();
}

// The lesson file's bytes: read as they are, or packed from a source.
std::optional<std::string> LessonBytes(const fs::path& file, Findings& faults) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        faults.push_back({1, "cannot be read"});
        return std::nullopt;
    }
    if (!IsLessonSource(file))
        return bytes;
    PackResult packed = Pack(*bytes);
    for (const SourceError& e : packed.errors)
        faults.push_back({e.line, "column " + std::to_string(e.column) + ": " + e.message});
    if (!packed.errors.empty())
        return std::nullopt;
    return packed.bytes;
}

} // namespace

LoadedLesson LoadForRendering(const fs::path& file, LoadingPlace& place) {
    LoadedLesson lesson{file, nullptr, {}};
    std::optional<std::string> bytes = LessonBytes(file, lesson.faults);
    if (!bytes)
        return lesson;
    std::string failure;
    std::unique_ptr<tolmera::ProgramState> state = place.LoadLesson(*bytes, failure);
    if (!failure.empty())
        lesson.faults.push_back({1, "the tutor does not load the lesson: \"" + failure + "\""});
    else if (state->LessonLineCount < 0)
        lesson.faults.push_back(
            {1, "the count line says more lines than follow: the tutor shows no problem"});
    else if (state->ProblemCount == 0)
        lesson.faults.push_back({1, "the lesson has no problem: the problem window shows nothing"});
    else
        lesson.state = std::move(state);
    return lesson;
}

LessonRendering RenderLesson(const LoadedLesson& lesson, const fs::path& dir) {
    LessonRendering result;
    const std::string name = LessonName(lesson.file);
    const fs::path sheetPath = dir / (name + ".pdf");
    QSaveFile sheetFile(HostPath(sheetPath));
    if (!sheetFile.open(QIODevice::WriteOnly)) {
        result.unwritable = sheetPath.string();
        return result;
    }
    const tolmera::ProgramState& state = *lesson.state;
    ContactSheet sheet(sheetFile, name, state.ProblemCount, IsLessonSource(lesson.file) ? 0 : 1);
    DrawLessonViews(state, [&](const ProblemViews& problem) {
        if (!result.unwritable.empty())
            return;
        ++result.problems;
        for (const LessonView& view : problem.views) {
            const fs::path png = dir / ViewFileName(problem.number, view);
            if (!WritePng(view.image, png)) {
                result.unwritable = png.string();
                return;
            }
            ++result.images;
        }
        sheet.AddProblem(problem);
    });
    if (!result.unwritable.empty())
        return result; // the sheet is dropped with its unfinished file
    if (!sheet.Finish() || !sheetFile.commit())
        result.unwritable = sheetPath.string();
    return result;
}

} // namespace lessontool
