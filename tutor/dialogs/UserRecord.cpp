/*
 * Loads and saves the user record through one shared path, with the same line order on both sides.
 * Without a data directory both functions return before touching the disk. A failed read is
 * silent, while a failed write is shown to the user.
 */
#include "dialogs/UserRecord.h"

#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"
#include "platform/SequentialReader.h"
#include "shared/DataFilePath.h"

namespace tolmera {
namespace {

std::string RecordPath(const ProgramState& state) {
    return DataFilePath(state.DataDirectory, "TOLMERA2.DAT");
}

} // namespace

void LoadUserRecord(ProgramState& state) {
    if (state.DataDirectory.empty())
        return;
    try {
        platform::SequentialReader in(RecordPath(state));
        // Each value is stored as soon as it is read, so a failure at the third line leaves the
        // first two already replaced.
        state.UserRecordLine1 = in.ReadLine();
        state.UserRecordLine2 = in.ReadLine();
        state.StudentName = in.ReadLine();
    } catch (const platform::RuntimeError&) {
        // No record yet, or a short one: the values keep what they held.
    }
}

void SaveUserRecord(const ProgramState& state) {
    if (state.DataDirectory.empty())
        return;
    try {
        platform::SafeWriter out(RecordPath(state));
        out.Line(state.UserRecordLine1).Line(state.UserRecordLine2).Line(state.StudentName);
        // Reached only when all three lines were written; an exception before it goes straight to
        // the handler.
        out.Commit();
    } catch (const platform::RuntimeError& error) {
        platform::ReportFailure(error.what(), "Save Name Error");
    }
}

} // namespace tolmera
