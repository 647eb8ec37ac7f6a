/*
 * Builds a directory path one level at a time by making each component and stepping into it, so
 * every step is relative to the level before. This moves the current drive and directory, which
 * are set back to the program's own at the end. Levels made before a failure stay.
 */
#include "startup/DataDirectory.h"

#include "platform/DosNamespace.h"
#include "platform/RuntimeError.h"
#include "platform/qt/MousePointer.h"

namespace tolmera {

bool MakeDataDirectory(std::string path) {
    platform::ShowHourglass();
    platform::DosNamespace& dos = platform::DosNamespace::Instance();
    path = platform::WithTrailingBackslash(std::move(path));
    bool ok = false;
    if (path.size() >= 3 && path[1] == ':' && dos.ChangeDrive(path[0]) == 0 &&
        dos.ChangeDirectory("\\") == 0) {
        ok = true;
        size_t i = 2; // 0-based position of the backslash after the drive
        size_t j = path.find('\\', 3);
        // For "C:\TOLMERA\", i = 2 and j = 10 give "TOLMERA"; the next search finds nothing and
        // the loop ends.
        while (j != std::string::npos) {
            std::string component = path.substr(i + 1, j - i - 1);
            int made = dos.MakeDirectory(component);
            // ErrPathFileAccess is let through because the directory may exist already; stepping
            // into it decides.
            if ((made != 0 && made != platform::ErrPathFileAccess) ||
                dos.ChangeDirectory(component) != 0) {
                ok = false;
                break;
            }
            i = j;
            j = path.find('\\', i + 1);
        }
    }
    platform::ShowArrow();
    std::string own = dos.ProgramDirectory();
    dos.ChangeDrive(own[0]);
    dos.ChangeDirectory(own);
    return ok;
}

} // namespace tolmera
