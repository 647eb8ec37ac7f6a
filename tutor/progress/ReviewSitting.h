#pragma once
// A review sitting: the problems due today, one after the other, in the problem window as it
// is, then the score of the review's answers. The lesson tables are the window's to use while
// it is open; afterwards they are as they were, and no save or resume file has been written.

#include "progress/ProgressStore.h"
#include "shared/Actions.h"
#include "shared/ProgramState.h"

class QWidget;

namespace tolmera {

// Does nothing when no problem is due.
void RunReviewSitting(QWidget* parent, ProgramState& state, const Actions& actions,
                      ProgressStore& store);

} // namespace tolmera
