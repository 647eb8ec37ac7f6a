/*
 * Runs one print job from choosing the target to telling the student how it ended. The hourglass
 * stays up while the listing is produced.
 */
#include "dialogs/PrintListing.h"

#include "dialogs/ProblemListing.h"
#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Printer.h"

namespace tolmera {

void PrintListing(const ProgramState& state, bool thisProblemOnly) {
    platform::ShowHourglass();
    platform::QtPrinter printer(platform::ChoosePrintTarget(state.DataDirectory));
    try {
        PrintProblemListing(state, thisProblemOnly, printer);
    } catch (const platform::RuntimeError& failure) {
        // The arrow returns before the message box, which waits for the student. Returning here
        // also skips the notice below, which would report a saved listing.
        platform::ShowArrow();
        platform::ReportFailure(failure.what(), "Print Error");
        return;
    }
    platform::ShowArrow();
    if (printer.Target().fallbackFile)
        platform::MsgBox("No printer is installed. The listing was saved as " +
                             platform::Utf8ToAnsi(printer.Target().pdfFile),
                         platform::MB_ICONINFORMATION, "Print Problem(s)");
}

} // namespace tolmera
