/*
 * Runs TCP connections and name lookups from the Qt event loop without making the window wait. A
 * connection either starts connected or waits for writable() to settle the attempt; after that
 * readable() hands on arrivals and sendQueued() drains queued_, with the write notifier on only
 * while bytes wait for room. Every ending goes through Abort(), which leaves socket_ at -1 before
 * Closed or Failed is emitted. A lookup runs ResolveIpv4() on a detached thread and wakes the
 * event loop through a socket pair. The free functions at the end open the sockets that such
 * connections are built from.
 */
#include "multiplayer/tcpconnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vexmoor {

namespace {
// Takes the descriptor by reference and leaves it at -1, so a second call on the same variable
// does nothing and cannot close a number the system has since given to another socket.
void closeSocket(int& socket)
{
    if (socket >= 0)
        ::close(socket);
    socket = -1;
}

// Turns off the delay that gathers small writes into larger packets, so that a short message
// leaves at once.
void setNoDelay(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Errors that mean the peer has gone: the connection ends as if it had closed.
bool peerGone(int error) { return error == ECONNRESET || error == EPIPE; }
} // namespace

// ---- TcpConnection ---------------------------------------------------------------------------

TcpConnection::TcpConnection(int socket, bool connecting, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , connecting_(connecting)
    , readNotifier_(socket, QSocketNotifier::Read)
    , writeNotifier_(socket, QSocketNotifier::Write)
{
    connect(&readNotifier_, &QSocketNotifier::activated, this, &TcpConnection::readable);
    connect(&writeNotifier_, &QSocketNotifier::activated, this, &TcpConnection::writable);
    // Just one notifier starts enabled. An attempt under way has nothing to read yet, and a
    // connected socket with an empty queue is nearly always writable, so watching it for writing
    // would fire without end.
    readNotifier_.setEnabled(!connecting);
    writeNotifier_.setEnabled(connecting); // a finished attempt makes the socket writable
    if (!connecting)
        setNoDelay(socket);
}

TcpConnection::~TcpConnection()
{
    Abort();
}

// May be called repeatedly. The notifiers go off before the descriptor closes, so that they never
// watch a number that is no longer this socket. closing_ keeps its value, because writable() still
// asks for it after calling this.
void TcpConnection::Abort()
{
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    connecting_ = false;
    queued_.clear();
    closeSocket(socket_);
}

int TcpConnection::Send(const std::string& bytes)
{
    // Bytes are refused, not queued, while the attempt is still running and once CloseWhenSent()
    // has been called.
    if (socket_ < 0 || connecting_ || closing_)
        return ENOTCONN;
    queued_ += bytes;
    // The new bytes stand behind the older ones in queued_, so the order on the wire holds;
    // writable() sends them when there is room.
    if (writeNotifier_.isEnabled())
        return 0; // already waiting for room
    const int error = sendQueued();
    if (error == 0)
        return 0;
    queued_.clear();
    return peerGone(error) ? 0 : error; // a peer that has gone is met by reading
}

// Loops because the system may take only part of the queue. With 10 bytes queued and 6 taken, the
// first 6 are erased and the next turn offers the other 4; if that finds no room, the write
// notifier goes on and writable() resumes with those 4.
int TcpConnection::sendQueued()
{
    while (!queued_.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE; without it SIGPIPE would
        // by default end the whole program.
        const ssize_t n = ::send(socket_, queued_.data(), queued_.size(), MSG_NOSIGNAL);
        if (n >= 0) {
            queued_.erase(0, static_cast<std::size_t>(n));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return errno;
        writeNotifier_.setEnabled(true);
        return 0;
    }
    // Nothing is left to send, and an enabled notifier would now fire on each pass of the event
    // loop.
    writeNotifier_.setEnabled(false);
    return 0;
}

void TcpConnection::CloseWhenSent()
{
    closing_ = true;
    readNotifier_.setEnabled(false);
    // With nothing to flush the object ends here. deleteLater() rather than delete lets a caller
    // that is inside one of this object's signals return first.
    if (queued_.empty() || socket_ < 0) {
        Abort();
        deleteLater();
        return;
    }
    writeNotifier_.setEnabled(true);
}

void TcpConnection::readable()
{
    // One read of what is waiting now: a peer that keeps sending gets one event per arrival,
    // and the window gets its turn in between.
    int waiting = 0;
    // A closing peer wakes this with 0 bytes waiting. The buffer must still have room, because
    // recv() into an empty one returns 0 as well and could not be told from the end of the stream.
    if (::ioctl(socket_, FIONREAD, &waiting) != 0 || waiting <= 0)
        waiting = 4096;
    std::string arrived(static_cast<std::size_t>(waiting), '\0');
    ssize_t n;
    do {
        n = ::recv(socket_, arrived.data(), arrived.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        arrived.resize(static_cast<std::size_t>(n));
        // Nothing may touch the members after this signal, since its receiver can close the
        // connection.
        emit Read(arrived);
        return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    // The error is saved before Abort(), whose close() may overwrite errno. A result of 0 from
    // recv() is the peer's orderly end and counts as no error.
    const int error = n == 0 ? 0 : errno;
    Abort();
    if (error == 0 || peerGone(error))
        emit Closed();
    else
        emit Failed(error);
}

void TcpConnection::writable()
{
    if (connecting_) {
        finishConnecting();
        return;
    }
    const int error = sendQueued();
    // Goes on living unless the send failed or a requested close has just flushed its last byte.
    // In the closing case the object then deletes itself without a signal, even after an error,
    // because its owner has already let go of it.
    if (error == 0 && !(closing_ && queued_.empty()))
        return;
    Abort();
    if (closing_)
        deleteLater();
    else if (peerGone(error))
        emit Closed();
    else
        emit Failed(error);
}

// Writable only means that the attempt is over, not that it succeeded; SO_ERROR holds the outcome,
// 0 for success. The state is settled before a signal goes out, so a receiver of Connected can
// call Send() straight away.
void TcpConnection::finishConnecting()
{
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    connecting_ = false;
    writeNotifier_.setEnabled(false);
    if (error != 0) {
        Abort();
        emit Failed(error);
        return;
    }
    setNoDelay(socket_);
    readNotifier_.setEnabled(true);
    emit Connected();
}

// ---- addresses and lookups -------------------------------------------------------------------

bool ParseIpv4(const std::string& text, Ipv4& address)
{
    in_addr parsed{};
    // inet_pton() returns 1 only for a complete dotted address such as 127.0.0.1. A host name
    // gives 0, and address is then left as it was.
    if (::inet_pton(AF_INET, text.c_str(), &parsed) != 1)
        return false;
    address = parsed.s_addr;
    return true;
}

std::string FormatIpv4(Ipv4 address)
{
    in_addr value{};
    value.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &value, text, sizeof text);
    return text;
}

std::vector<Ipv4> ResolveIpv4(const std::string& name)
{
    std::vector<Ipv4> addresses;
    if (name.empty())
        return addresses;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type the resolver would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
    }
    ::freeaddrinfo(found);
    return addresses;
}

// Shared by the lookup object and its thread. Each holds a shared_ptr, so whichever finishes last
// frees it and a cancelled thread still has somewhere to write.
struct HostLookup::Answer {
    std::mutex mutex;
    std::vector<Ipv4> addresses;
};

HostLookup::HostLookup(const std::string& name, QObject* parent)
    : QObject(parent)
    , answer_(std::make_shared<Answer>())
{
    int ends[2];
    // The answer is queued because the caller can connect to Resolved only after this constructor
    // has returned.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        // no way to wait in the background: answer from the event loop that nothing was found
        QMetaObject::invokeMethod(this, [this] { emit Resolved({}); }, Qt::QueuedConnection);
        return;
    }
    // This object owns ends[0] and closes it in the destructor; ends[1] belongs to the thread, or
    // to the catch block if no thread starts.
    wakeUp_ = ends[0];
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &HostLookup::answered);
    const int signal = ends[1];
    try {
        // The thread captures copies and never this, so the object may be deleted while the name
        // is still being looked up. The addresses are stored before the byte is sent, so
        // answered() finds them in place.
        std::thread([name, answer = answer_, signal] {
            std::vector<Ipv4> addresses = ResolveIpv4(name);
            {
                const std::lock_guard<std::mutex> lock(answer->mutex);
                answer->addresses = std::move(addresses);
            }
            const char done = 1;
            ::send(signal, &done, 1, MSG_NOSIGNAL); // nobody listens any more when cancelled
            ::close(signal);
        }).detach();
    } catch (const std::system_error&) {
        // no thread to spare: the wake-up closes unanswered, and answered() finds no address
        ::close(signal);
    }
}

HostLookup::~HostLookup()
{
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    closeSocket(wakeUp_);
}

void HostLookup::answered()
{
    // The wake-up byte is never read, so the descriptor stays readable and an enabled notifier
    // would emit Resolved again and again.
    notifier_->setEnabled(false);
    std::vector<Ipv4> addresses;
    {
        const std::lock_guard<std::mutex> lock(answer_->mutex);
        addresses = answer_->addresses;
    }
    emit Resolved(addresses);
}

// ---- opening sockets -------------------------------------------------------------------------

int StartConnecting(Ipv4 address, quint16 port, int& error)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = errno;
        return -1;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = address;
    int result;
    do {
        result = ::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    } while (result != 0 && errno == EINTR);
    // EINPROGRESS is the usual result on a non-blocking socket and no failure. Whether the attempt
    // is pending or done at once, the socket is returned and its becoming writable tells the
    // outcome.
    if (result != 0 && errno != EINPROGRESS) {
        error = errno;
        ::close(socket);
        return -1;
    }
    error = 0;
    return socket;
}

int ListenOnAllIpv4(quint16 port, int backlog, int& error)
{
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = errno;
        return -1;
    }
    const int on = 1; // a port left in TIME_WAIT by the last game is free again at once
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(socket, backlog) != 0) {
        // Saved before closeSocket(), which may change errno.
        error = errno;
        closeSocket(socket);
        return -1;
    }
    error = 0;
    return socket;
}

// Gives the port actually bound, which matters after binding port 0, where the system picks one.
// Returns 0 for a descriptor of -1 or a failed query.
quint16 LocalPort(int socket)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (socket < 0 || ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    return ntohs(local.sin_port);
}

} // namespace vexmoor
