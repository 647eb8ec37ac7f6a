/*
 * Connects the three study panels to the program's actions, building a new panel on each call and
 * destroying it when its modal run ends.
 */
#include "panels/PanelActions.h"

#include "panels/Details.h"
#include "panels/Examples.h"
#include "panels/Worked.h"
#include "platform/qt/MousePointer.h"

namespace tolmera {
namespace {

template <typename Panel> void OpenPanel(QWidget* parent, ProgramState& state) {
    platform::ShowHourglass();
    Panel panel(parent, state);
    panel.exec();
}

} // namespace

void InstallPanelActions(Actions& actions, ProgramState& state) {
    // The actions hold the state by reference, so it must outlive them.
    actions.showExamples = [&state](QWidget* parent) { OpenPanel<Examples>(parent, state); };
    actions.showWorked = [&state](QWidget* parent) { OpenPanel<Worked>(parent, state); };
    actions.showDetails = [&state](QWidget* parent) { OpenPanel<Details>(parent, state); };
}

} // namespace tolmera
