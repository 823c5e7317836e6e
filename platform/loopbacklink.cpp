#include "platform/loopbacklink.h"

#include <QProcess>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexmoor {

LoopbackLink::LoopbackLink(QObject* parent)
    : QObject(parent)
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { Fail(ETIMEDOUT); });
}

LoopbackLink::~LoopbackLink()
{
    Close();
}

quint16 LoopbackLink::Bind(QString* error)
{
    Close();
    // never inherited by accident: only HandTo gives it to a child, under a number of its own
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        Close();
        return 0;
    }
    return ntohs(address.sin_port);
}

void LoopbackLink::ConnectTo(quint16 port)
{
    if (fd_ < 0) {
        Fail(EBADF);
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // told from the event loop, as a connection that took a moment would be
        QTimer::singleShot(0, this, [this] {
            if (fd_ >= 0)
                emit Connected();
        });
        return;
    }
    if (errno != EINPROGRESS) {
        const int error = errno;
        QTimer::singleShot(0, this, [this, error] { Fail(error); });
        return;
    }
    writable_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
    connect(writable_.get(), &QSocketNotifier::activated, this, &LoopbackLink::FinishConnect);
    timeout_.start(ConnectTimeout);
}

void LoopbackLink::FinishConnect()
{
    writable_->setEnabled(false);
    timeout_.stop();
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        Fail(error);
        return;
    }
    emit Connected();
}

void LoopbackLink::Fail(int error)
{
    Close();
    emit Failed(QString::fromLocal8Bit(std::strerror(error)));
}

void LoopbackLink::HandTo(QProcess& process, int target)
{
    const int fd = fd_;
    process.setChildProcessModifier([fd, target] {
        // In the child, between fork and exec: only calls that are safe there. dup2 gives the
        // copy no close-on-exec; the same number keeps the flag, which is cleared by hand.
        if (fd == target)
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) & ~FD_CLOEXEC);
        else
            ::dup2(fd, target);
    });
}

void LoopbackLink::Close()
{
    writable_.reset();
    timeout_.stop();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace vexmoor
