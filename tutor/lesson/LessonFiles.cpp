/*
 * Keeps a lesson's progress in sequential files whose fields carry no names, so each writer and
 * its reader must agree on the order: position numbers first, then the answers from 1 to
 * SavedAnswerCount. The resume file puts chapter and section in front, and its reader fills
 * separate Resume fields so that the current lesson's position and answers stay as they are.
 * Functions that open a file first build its path and return at once when it is empty.
 */
#include "lesson/LessonFiles.h"

#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"
#include "platform/SequentialReader.h"
#include "shared/DataFilePath.h"

namespace tolmera {

namespace {

void WriteAnswers(platform::SafeWriter& out, const ProgramState& state) {
    // Ends the row of numbers the caller has written, so that answer 1 starts on a line of its
    // own.
    out.Line();
    for (int k = 1; k <= SavedAnswerCount; ++k)
        out.Line(state.StudentAnswers[k]);
}

} // namespace

std::string LessonSaveFileName(const ProgramState& state) {
    return LessonSaveFileName(state.CurrentChapter, state.CurrentSection);
}

// Chapter 4, section 7 gives "LESST24.7": the 2 belongs to the fixed prefix, and chapter 10 simply
// adds a digit, "LESST210.7".
std::string LessonSaveFileName(int chapter, int section) {
    return "LESST2" + std::to_string(chapter) + "." + std::to_string(section);
}

std::string LessonSaveFilePath(const ProgramState& state) {
    return DataFilePath(state.DataDirectory, LessonSaveFileName(state));
}

std::string ResumeFilePath(const ProgramState& state) {
    return DataFilePath(state.DataDirectory, "RESUMET2.DAT");
}

void FileMissing(const ProgramState& state, const std::string& bareName, bool& missing) {
    std::string path = DataFilePath(state.DataDirectory, bareName);
    if (path.empty())
        return;
    // Opening the file is the whole test; no field is read, so a file with damaged contents still
    // counts as present.
    try {
        platform::SequentialReader probe(path);
    } catch (const platform::RuntimeError&) {
        missing = true;
    }
}

void ReadLessonSaveFields(platform::SequentialReader& in, ProgramState& state) {
    state.CurrentProblem = in.ReadInt16();
    state.ScanLine = in.ReadInt16();
    state.ReviewSection = in.ReadInt16();
    for (int k = 1; k <= SavedAnswerCount; ++k) {
        // ReadText throws before the assignment: a failure at answer 12 leaves 1 to 11 replaced in
        // both arrays and 12 onwards untouched.
        state.StudentAnswers[k] = in.ReadText();
        state.SavedAnswers[k] = state.StudentAnswers[k];
    }
}

void LoadSavedLesson(ProgramState& state) {
    std::string path = LessonSaveFilePath(state);
    if (path.empty())
        return;
    try {
        platform::SequentialReader in(path);
        ReadLessonSaveFields(in, state);
    } catch (const platform::RuntimeError& error) {
        platform::ReportFailure(error.what(), "Load Lesson Error");
    }
}

void SaveLessonFile(const ProgramState& state) {
    std::string path = LessonSaveFilePath(state);
    if (path.empty())
        return;
    try {
        platform::SafeWriter out(path);
        out.Number(state.CurrentProblem).Number(state.ScanLine).Number(state.ReviewSection);
        WriteAnswers(out, state);
        // Reached only when every write has succeeded; an error in an earlier one jumps to the
        // handler and skips the commit.
        out.Commit();
    } catch (const platform::RuntimeError& error) {
        platform::ReportFailure(error.what(), "Save Lesson Error");
    }
}

void WriteResumeFile(const ProgramState& state) {
    std::string path = ResumeFilePath(state);
    if (path.empty())
        return;
    try {
        platform::SafeWriter out(path);
        out.Number(state.CurrentChapter).Number(state.CurrentSection);
        out.Number(state.CurrentProblem).Number(state.ScanLine).Number(state.ReviewSection);
        WriteAnswers(out, state);
        out.Commit();
    } catch (const platform::RuntimeError&) {
        // A lost resume file only means the next run cannot resume; the student is not told.
    }
}

void ReadResumeFile(ProgramState& state) {
    std::string path = ResumeFilePath(state);
    if (path.empty())
        return;
    try {
        platform::SequentialReader in(path);
        state.ResumeChapter = in.ReadInt16();
        state.ResumeSection = in.ReadInt16();
        state.ResumeProblem = in.ReadInt16();
        state.ResumeScanLine = in.ReadInt16();
        // Unlike the fields before it, this one has no Resume counterpart and overwrites the live
        // value.
        state.ReviewSection = in.ReadInt16();
        for (int k = 1; k <= SavedAnswerCount; ++k)
            state.ResumeAnswers[k] = in.ReadText();
    } catch (const platform::RuntimeError&) {
        // What was read before the failure stays; the main window simply does not resume.
    }
}

} // namespace tolmera
