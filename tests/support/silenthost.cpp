#include "support/silenthost.h"

namespace vexmoor {

SilentHost::SilentHost()
{
    listener_.setListenBacklogSize(0);
    if (!listener_.listen(QHostAddress::LocalHost, 0))
        qFatal("SilentHost: cannot listen");
    listener_.pauseAccepting();
    // Systems differ by one in how many connections a queue of 0 holds: fill it until an
    // attempt gets no answer. A loopback connection into a queue with room is made at once.
    for (int i = 0; i < 8; ++i) {
        fillers_.push_back(std::make_unique<QTcpSocket>());
        fillers_.back()->connectToHost(QHostAddress::LocalHost, Port());
        if (!fillers_.back()->waitForConnected(2000))
            return;
    }
    qFatal("SilentHost: the accept queue never filled");
}

} // namespace vexmoor
