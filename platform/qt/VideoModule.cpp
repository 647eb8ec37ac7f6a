#include "platform/qt/VideoDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {
namespace {

struct VideoModule {
    QString directory;
    bool tried = false;
    VideoDeviceMaker maker = nullptr;
};

VideoModule& Module() {
    static VideoModule module;
    return module;
}

} // namespace

void SetVideoModuleDirectory(const QString& directory) {
    // A module loaded from elsewhere stays mapped; only the next device comes from here.
    Module() = VideoModule{directory};
}

std::unique_ptr<VideoDevice> NewVideoDevice() {
    VideoModule& module = Module();
    if (!module.tried) {
        module.tried = true;
        const QString directory =
            module.directory.isEmpty() ? QCoreApplication::applicationDirPath() : module.directory;
        // The library stays loaded after the QLibrary goes, for as long as the program runs.
        QLibrary library(QDir(directory).filePath(kVideoModuleName));
        module.maker = reinterpret_cast<VideoDeviceMaker>(library.resolve(kVideoDeviceMakerName));
    }
    return std::unique_ptr<VideoDevice>(module.maker ? module.maker() : nullptr);
}

} // namespace platform
