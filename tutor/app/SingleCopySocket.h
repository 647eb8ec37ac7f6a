#pragma once
// The local stream sockets through which a start asks the open copy to come to the front:
// AF_UNIX sockets in Linux's abstract namespace, so a copy that crashes leaves no file behind
// and its name is free again as soon as the process is gone. Any user of the machine can reach
// an abstract name, so both ends check that the other one is a process of this user.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace tolmera {

// A socket descriptor, closed when it goes.
class SocketFd {
  public:
    SocketFd() = default;
    explicit SocketFd(int fd) : fd_(fd) {}
    SocketFd(SocketFd&& other) noexcept : fd_(other.Leave()) {}
    SocketFd& operator=(SocketFd&& other) noexcept;
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;
    ~SocketFd() { Close(); }

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Close();

  private:
    int Leave();
    int fd_ = -1;
};

// The longest line either end sends or takes, its newline included.
inline constexpr std::size_t kMaxSocketLine = 64;

// A non-blocking listening socket on the name; none when the name is taken, too long for an
// address, or no socket can be made.
SocketFd ListenOn(const std::string& name);

// The next connection waiting on a listening socket, non-blocking; none when no more wait.
// A connection of another user's process is closed unanswered and the next one taken.
SocketFd AcceptFromThisUser(int listening);

// True when the process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

// A connection to the process listening on the name; none when nobody of this user listens
// there or the listener does not take the connection within wait.
SocketFd ConnectTo(const std::string& name, std::chrono::milliseconds wait);

// Sends the line to the process listening on the name and returns the line it answers, without
// its newline. None when nobody of this user listens there, or the listener does not take the
// connection within connectWait or does not answer within replyWait.
std::optional<std::string> AskLine(const std::string& name, const std::string& line,
                                   std::chrono::milliseconds connectWait,
                                   std::chrono::milliseconds replyWait);

// What a connection's peer sent until now is appended to received. Complete once received holds
// a newline; Pending while more may come; Failed when the peer closed or failed before a newline,
// or sent kMaxSocketLine bytes without one.
enum class LineState { Pending, Complete, Failed };
LineState ReadLine(int fd, std::string& received);

// Sends a short line on a connection without waiting; false when it does not go at once.
bool SendLine(int fd, const std::string& line);

// The text of the first line in received, without the spaces around it.
std::string LineText(const std::string& received);

} // namespace tolmera
