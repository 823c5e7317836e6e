#include "opponent/unixsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vexmoor {

namespace {
// [0] is written by the handler, [1] read by the notifier.
int pairFds[2] = {-1, -1};
} // namespace

UnixSignals::UnixSignals(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent)
{
    // Non-blocking both ways: a flood of signals must never block the handler, and a read finds
    // what is there and returns.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pairFds) != 0)
        qFatal("UnixSignals: socketpair failed");
    notifier_ = new QSocketNotifier(pairFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignals::ReadPending);
    numbers_.assign(signalNumbers.begin(), signalNumbers.end());
    for (const int number : numbers_) {
        struct sigaction action = {};
        action.sa_handler = &UnixSignals::Handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
}

UnixSignals::~UnixSignals()
{
    for (const int number : numbers_)
        ::signal(number, SIG_DFL);
    delete notifier_;
    ::close(pairFds[0]);
    ::close(pairFds[1]);
    pairFds[0] = pairFds[1] = -1;
}

void UnixSignals::Handler(int signalNumber)
{
    // Only async-signal-safe calls here.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (pairFds[0] != -1)
        (void)!::write(pairFds[0], &byte, 1);
    errno = saved;
}

void UnixSignals::ReadPending()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(pairFds[1], bytes, sizeof bytes);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            emit Raised(bytes[i]);
    }
}

} // namespace vexmoor
