/*
 * Counts file operations in one process-wide counter and fails the one whose number the current
 * plan names, with the plan's error.
 */
#include "platform/FileFaults.h"

namespace platform {
namespace {
FaultPlan gPlan;
int gSeen = 0;
} // namespace

void SetFaultPlan(FaultPlan plan) {
    gPlan = plan;
    gSeen = 0;
}

void ClearFaultPlan() {
    SetFaultPlan({});
}

int FileOperationsSeen() {
    return gSeen;
}

int CheckFileFault(FileOperation) {
    ++gSeen;
    return (gPlan.failAt > 0 && gSeen == gPlan.failAt) ? gPlan.errorNumber : 0;
}

} // namespace platform
