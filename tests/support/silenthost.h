#pragma once
// A listener on 127.0.0.1 that never answers a new connection attempt: its accept queue is
// full and nobody takes from it, so the system drops every further attempt without a word.
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace vexmoor {

class SilentHost {
public:
    SilentHost();
    quint16 Port() const { return listener_.serverPort(); }

private:
    QTcpServer listener_;
    std::vector<std::unique_ptr<QTcpSocket>> fillers_;  // the connections that fill the queue
};

} // namespace vexmoor
