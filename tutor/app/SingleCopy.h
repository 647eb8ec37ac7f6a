#pragma once
// One copy of the tutor per data directory. A start first asks a local socket, named after the
// data directory, whether a copy is open on this machine; that copy comes to the front and the
// new start ends. The lock file in the data directory tells copies on other machines.

#include "app/DataDirectoryLock.h"

#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace tolmera {

class SingleCopy : public QObject {
    Q_OBJECT
  public:
    // dataDirectory: the DOS path of the data directory start-up makes; it need not exist yet.
    explicit SingleCopy(const std::string& dataDirectory);
    ~SingleCopy() override;

    // True when a copy open on this data directory came to the front: this start is to end.
    // Otherwise this copy answers the starts that follow.
    bool RaiseRunningCopy();

    // What a later start brings to the front.
    void SetFrontWindow(std::function<void()> raise) { raise_ = std::move(raise); }

    // Takes the data directory's lock file (no data directory: nothing to take). False when a
    // copy on another machine holds it and the student chose not to open this one as well.
    bool TakeDataDirectory(const std::string& dataDirectory);

    // From now on a start finds this copy no longer open (the program is ending).
    void StopServing();

    // Removes the lock file, at the program's end (also when the object goes).
    void Release();

    // How long a start waits for a copy of this machine that ends (tests shorten it).
    void SetEndingWait(std::chrono::milliseconds wait) { endingWait_ = wait; }

    std::string SocketName() const { return socketName_; }

  private:
    class Server;

    bool AskToRaise();
    bool Listen();

    std::string socketName_;
    std::unique_ptr<Server> server_;
    std::optional<DataDirectoryLock> lock_;
    std::function<void()> raise_;
    std::chrono::milliseconds endingWait_{20000};
};

// Brings the main window, or the modal window open above it, to the front.
void BringToFront(QWidget& mainWindow);

// The question asked when a copy on another machine holds the data directory.
std::string OpenHereQuestion(const std::string& host);

} // namespace tolmera
