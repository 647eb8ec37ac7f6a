#include "app/SingleCopy.h"

#include "app/EndSignals.h"
#include "platform/DosNamespace.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tolmera {
namespace {

namespace fs = std::filesystem;

constexpr int kConnectMs = 1000;
// A copy busy in a slow step (a lesson loading) answers late; one that never answers leaves
// this start to the lock file.
constexpr int kReplyMs = 10000;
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

// Only a process of the same user is answered or believed: the name of an abstract socket is
// open to every user of the machine.
bool SameUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

// A host name as the lock file gives it, shown only with the characters host names have.
std::string ShownHost(const std::string& host) {
    std::string shown;
    for (char c : host.substr(0, 64))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            shown += c;
    return shown.empty() ? "another computer" : shown;
}

} // namespace

std::string OpenHereQuestion(const std::string& host) {
    return "Tolmera 2 is already open for this student on " + ShownHost(host) +
           ". Open it here as well?";
}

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
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(QString::fromStdString(socketName_));
    if (!socket.waitForConnected(kConnectMs) || !SameUser(socket.socketDescriptor()))
        return false;
    socket.write("raise\n");
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kReplyMs))
            return false;
    return socket.readLine().trimmed() == "raised";
}

bool SingleCopy::Listen() {
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server->listen(QString::fromStdString(socketName_)))
        return false;
    connect(server.get(), &QLocalServer::newConnection, this, &SingleCopy::Answer);
    server_ = std::move(server);
    return true;
}

void SingleCopy::Answer() {
    while (QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            if (socket->readLine(64).trimmed() == "raise" && server_) {
                if (raise_)
                    raise_();
                socket->write("raised\n");
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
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
