#include "app/SingleCopy.h"

#include "app/EndSignals.h"
#include "app/SingleCopySocket.h"
#include "platform/DosNamespace.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <thread>
#include <unistd.h>

namespace tolmera {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kConnectWait(1000);
// A copy busy in a slow step (a lesson loading) answers late; one that never answers leaves
// this start to the lock file.
constexpr std::chrono::milliseconds kReplyWait(10000);
constexpr auto kPoll = std::chrono::milliseconds(50);

// The host directory of a DOS path; a path not made yet is taken as written under its drive.
fs::path HostDirectory(const std::string& dosPath) {
    const auto& dos = platform::DosNamespace::Instance();
    platform::ResolvedPath resolved = dos.Resolve(dosPath);
    fs::path host = resolved.host;
    if (resolved.error != 0) {
        platform::DosPathParts parts = platform::SplitFullPath(dos.FullPath(dosPath));
        std::optional<fs::path> root = dos.DriveRoot(parts.drive);
        if (!root)
            return dosPath;
        host = *root;
        for (const std::string& component : parts.components)
            host /= component;
    }
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(host, error);
    return error ? host : canonical;
}

// A host name as the lock file gives it, shown only with the characters host names have.
std::string ShownHost(const std::string& host) {
    std::string shown;
    for (char c : host.substr(0, 64))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            shown += c;
    return shown.empty() ? "another computer" : shown;
}

// A start connected to this copy. It is answered once its line has come, and dropped when it
// closes, sends too much or says nothing in time: a silent caller holds a descriptor only so long.
class Caller : public QObject {
  public:
    Caller(SocketFd fd, const std::function<void()>& raise, QObject* server)
        : QObject(server), fd_(std::move(fd)), notifier_(fd_.Get(), QSocketNotifier::Read),
          raise_(raise) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Caller::Read);
        QTimer::singleShot(kReplyWait, this, &Caller::Drop);
    }

  private:
    void Read() {
        LineState state = ReadLine(fd_.Get(), received_);
        if (state == LineState::Pending)
            return;
        if (state == LineState::Complete && LineText(received_) == "raise") {
            if (raise_)
                raise_();
            SendLine(fd_.Get(), "raised");
        }
        Drop();
    }

    void Drop() {
        notifier_.setEnabled(false);
        fd_.Close();
        deleteLater();
    }

    SocketFd fd_;
    QSocketNotifier notifier_;
    const std::function<void()>& raise_;
    std::string received_;
};

} // namespace

// The listening socket of a copy that answers later starts, in the event loop; the callers
// connected to it are closed with it.
class SingleCopy::Server : public QObject {
  public:
    Server(SocketFd listening, const std::function<void()>& raise)
        : listening_(std::move(listening)), notifier_(listening_.Get(), QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this, &raise] {
            while (SocketFd caller = AcceptFromThisUser(listening_.Get()))
                new Caller(std::move(caller), raise, this);
        });
    }

  private:
    SocketFd listening_;
    QSocketNotifier notifier_;
};

std::string OpenHereQuestion(const std::string& host) {
    return "Tolmera 2 is already open for this student on " + ShownHost(host) +
           ". Open it here as well?";
}

// At most 52 bytes ("tolmera2-", a user number of up to 10 digits, "-", 32 digits), well within
// the 107 an abstract address holds.
SingleCopy::SingleCopy(const std::string& dataDirectory) {
    QByteArray key = QByteArray::fromStdString(HostDirectory(dataDirectory).string());
    QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    socketName_ = "tolmera2-" + std::to_string(getuid()) + "-" + hash.toStdString();
}

// Whatever way main() returns, the lock of this copy goes with it.
SingleCopy::~SingleCopy() {
    Release();
}

bool SingleCopy::RaiseRunningCopy() {
    // Two starts at once: the one that cannot listen finds the other listening.
    for (int round = 0; round < 3; ++round) {
        if (AskToRaise())
            return true;
        if (Listen())
            return false;
    }
    return false; // no copy answers and the name is taken: run without serving
}

bool SingleCopy::AskToRaise() {
    return AskLine(socketName_, "raise", kConnectWait, kReplyWait) == "raised";
}

bool SingleCopy::Listen() {
    SocketFd listening = ListenOn(socketName_);
    if (!listening)
        return false;
    server_ = std::make_unique<Server>(std::move(listening), raise_);
    return true;
}

bool SingleCopy::TakeDataDirectory(const std::string& dataDirectory) {
    if (dataDirectory.empty())
        return true; // no data directory: no file of the student's to guard
    lock_.emplace(HostDirectory(dataDirectory));
    const auto giveUp = std::chrono::steady_clock::now() + endingWait_;
    for (;;) {
        LockResult result = lock_->Take();
        if (result.state == LockState::Taken) {
            RemoveLockAtEveryEnd(lock_->File(), lock_->Text());
            return true;
        }
        if (result.state == LockState::NoLock) {
            lock_.reset(); // a directory that takes no lock file: run without one
            return true;
        }
        // A copy of this machine that holds the lock but no longer answers is ending.
        if (result.state == LockState::HeldHere && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(kPoll);
            continue;
        }
        std::string host = result.holder.host;
        int answer = platform::MsgBox(
            OpenHereQuestion(host),
            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2, "Tolmera 2");
        if (answer != platform::IDYES) {
            lock_.reset();
            return false;
        }
        if (lock_->TakeOver())
            RemoveLockAtEveryEnd(lock_->File(), lock_->Text());
        else
            lock_.reset();
        return true;
    }
}

void SingleCopy::StopServing() {
    server_.reset();
}

void SingleCopy::Release() {
    StopServing();
    if (lock_)
        lock_->Release();
}

void BringToFront(QWidget& mainWindow) {
    if (mainWindow.isMinimized())
        mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = &mainWindow;
    if (!front->isVisible())
        return; // still starting: the window shows itself soon
    if (front->isMinimized())
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

} // namespace tolmera
