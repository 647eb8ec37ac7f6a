/*
 * Carries one short question and answer between two processes of the same user over non-blocking
 * local sockets. The asking end goes through AskLine: connect, check the peer's user, send, then
 * alternate reading and polling until a newline, a failure or the deadline. The answering end
 * binds the name, accepts what waits in the queue and reads each connection as data arrives.
 * Descriptors travel in SocketFd, so an early return closes them.
 */
#include "app/SingleCopySocket.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tolmera {
namespace {

using Clock = std::chrono::steady_clock;

struct Address {
    sockaddr_un address{};
    socklen_t size = 0;
};

// The abstract address of a name: a zero byte, then the name; the size ends it, without a zero.
std::optional<Address> AbstractAddress(const std::string& name) {
    Address result;
    result.address.sun_family = AF_UNIX;
    // The leading zero takes one of the 108 bytes of sun_path, so a name of 107 bytes just fits
    // and one of 108 is refused.
    if (name.empty() || name.size() + 1 > sizeof result.address.sun_path)
        return std::nullopt;
    std::memcpy(result.address.sun_path + 1, name.data(), name.size());
    // The exact length matters: any zeros counted after the name would be part of it. A name of 52
    // bytes gives 2 + 1 + 52 = 55.
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return result;
}

// Close-on-exec: a program the tutor starts must not keep its name listening after it ends.
SocketFd NewSocket() {
    return SocketFd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// A listener whose queue is full refuses with EAGAIN; it is asked again until the deadline.
bool Connect(int fd, const Address& to, Clock::time_point deadline) {
    for (;;) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&to.address), to.size) == 0)
            return true;
        // Only a full queue is worth another try; a name nobody listens on fails at once. The
        // deadline is tested after the attempt, so even a wait of zero tries once.
        if (errno != EAGAIN || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// False once the deadline has passed without the descriptor becoming readable.
bool WaitToRead(int fd, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew each round, so a signal that interrupts poll does not lengthen the wait.
        // Less than a millisecond left rounds down to 0 and counts as passed.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{fd, POLLIN, 0};
        int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true; // also a hang-up or an error, which the next read reports
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

SocketFd& SocketFd::operator=(SocketFd&& other) noexcept {
    // Moving a socket onto itself must not reach Close, which would lose the descriptor.
    if (this != &other) {
        Close();
        fd_ = other.Leave();
    }
    return *this;
}

void SocketFd::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    // A second Close, or the destructor after it, then does nothing; the old number may by now
    // belong to another open file.
    fd_ = -1;
}

int SocketFd::Leave() {
    return std::exchange(fd_, -1);
}

SocketFd ListenOn(const std::string& name) {
    std::optional<Address> address = AbstractAddress(name);
    SocketFd fd = NewSocket();
    // bind fails while another process holds the name, which is how a start learns that it came
    // second.
    if (!address || !fd ||
        bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address->address), address->size) != 0 ||
        listen(fd.Get(), 16) != 0)
        return {};
    return fd;
}

SocketFd AcceptFromThisUser(int listening) {
    for (;;) {
        SocketFd peer(accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!peer) {
            // These two say nothing about the connections still queued, so the loop goes on; any
            // other error, an empty queue included, ends it.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return {};
        }
        if (PeerIsThisUser(peer.Get()))
            return peer;
    }
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // A failed query counts as another user.
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

SocketFd ConnectTo(const std::string& name, std::chrono::milliseconds wait) {
    std::optional<Address> address = AbstractAddress(name);
    SocketFd fd = NewSocket();
    // The listener's user is known from the connection, before it has accepted it.
    if (!address || !fd || !Connect(fd.Get(), *address, Clock::now() + wait) ||
        !PeerIsThisUser(fd.Get()))
        return {};
    return fd;
}

std::optional<std::string> AskLine(const std::string& name, const std::string& line,
                                   std::chrono::milliseconds connectWait,
                                   std::chrono::milliseconds replyWait) {
    SocketFd fd = ConnectTo(name, connectWait);
    if (!fd || !SendLine(fd.Get(), line))
        return std::nullopt;
    // Counted from after the send, so the whole call can take connectWait and replyWait together.
    const auto deadline = Clock::now() + replyWait;
    std::string received;
    for (;;) {
        LineState state = ReadLine(fd.Get(), received);
        if (state == LineState::Complete)
            return LineText(received);
        if (state == LineState::Failed || !WaitToRead(fd.Get(), deadline))
            return std::nullopt;
    }
}

LineState ReadLine(int fd, std::string& received) {
    while (received.find('\n') == std::string::npos) {
        // Each recv asks only for the room left: with 60 bytes held it takes at most 4. A newline
        // as the 64th byte still completes the line, as the loop tests for it first.
        if (received.size() >= kMaxSocketLine)
            return LineState::Failed;
        char buffer[kMaxSocketLine];
        ssize_t got = recv(fd, buffer, kMaxSocketLine - received.size(), 0);
        if (got > 0)
            received.append(buffer, static_cast<std::size_t>(got));
        else if (got < 0 && errno == EINTR)
            continue;
        else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return LineState::Pending;
        else
            return LineState::Failed;
    }
    return LineState::Complete;
}

bool SendLine(int fd, const std::string& line) {
    const std::string bytes = line + '\n';
    for (;;) {
        // No SIGPIPE from a peer that has gone: the send just fails.
        ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        // A partly sent line counts as failure; the rest is not sent later.
        return sent == static_cast<ssize_t>(bytes.size());
    }
}

std::string LineText(const std::string& received) {
    const std::string line = received.substr(0, received.find('\n'));
    const char* spaces = " \t\r\v\f";
    std::size_t first = line.find_first_not_of(spaces);
    // Without this a blank line would make substr throw.
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(spaces) - first + 1);
}

} // namespace tolmera
