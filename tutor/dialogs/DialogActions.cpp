/*
 * Fills the action slots with lambdas that hold the program state by reference, so the state must
 * outlive them.
 */
#include "dialogs/DialogActions.h"

#include "dialogs/PrintIt.h"
#include "dialogs/UserName.h"
#include "dialogs/UserRecord.h"
#include "platform/qt/MousePointer.h"

namespace tolmera {

void InstallNameAndPrintActions(Actions& actions, ProgramState& state) {
    actions.enterName = [&state](QWidget* parent) {
        UserName window(parent, state);
        window.exec();
    };
    actions.loadUserRecord = [&state] { LoadUserRecord(state); };
    actions.showPrintDialog = [&state](QWidget* parent) {
        // The hourglass covers the building of the window; PrintIt's showEvent brings the arrow
        // back.
        platform::ShowHourglass();
        PrintIt window(parent, state);
        window.exec();
        platform::ShowArrow();
    };
}

} // namespace tolmera
