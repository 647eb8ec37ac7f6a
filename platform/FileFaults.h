#pragma once
// A seam in the file layer that makes the Nth file operation fail with a chosen runtime
// error, so that tests can show what every writer does on a failed open, write, sync,
// rename or close.

namespace platform {

enum class FileOperation { Open, Write, Sync, Rename, Close };

struct FaultPlan {
    int failAt = 0;      // 1-based number of the operation that fails; 0 fails none
    int errorNumber = 0; // the runtime error it fails with (ErrDiskFull, ...)
};

void SetFaultPlan(FaultPlan plan);
void ClearFaultPlan();

// Operations counted since the plan was set.
int FileOperationsSeen();

// Called by the file layer before each operation: the error number to fail with, or 0.
int CheckFileFault(FileOperation operation);

} // namespace platform
