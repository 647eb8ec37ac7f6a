#pragma once
// The accessible interfaces of the platform's own widgets, handed to Qt once at start. Qt asks
// for them only while a screen reader is listening, so a run without one spends nothing.
// Picture boxes are read as pictures, buttons or text (PictureBoxAccessible); a window of the
// tutor's own is a dialog, or an alert that a screen reader reads out at once, and leaves out
// of its tree the picture boxes that have no role.

namespace platform {

void InstallAccessibleFactory();

} // namespace platform
