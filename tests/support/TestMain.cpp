// Test runner: GoogleTest inside a QApplication on the offscreen platform, so window tests
// run without a display and logic tests are unaffected. Videos play through the media module
// the tutor loads, from the assembled course where it is built.
#include "platform/qt/VideoDevice.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::SetVideoModuleDirectory(TOLMERA_VIDEO_MODULE_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
