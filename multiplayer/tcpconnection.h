#pragma once
// The plumbing under the two socket components: one TCP connection over a non-blocking system
// socket, and a host name lookup that never blocks the window. Plain system sockets watched by
// the event loop keep the game free of a whole network library it would load at every start.
#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexmoor {

// An open or opening connection. Everything that arrived is handed on in one Read; what the
// system cannot take at once is queued and sent as it can. The object owns the socket.
class TcpConnection : public QObject {
    Q_OBJECT

public:
    // Takes over a connected socket, or with connecting an attempt under way (Connected or
    // Failed follows).
    TcpConnection(int socket, bool connecting, QObject* parent = nullptr);
    ~TcpConnection() override; // closes the socket at once

    bool IsOpen() const { return socket_ >= 0; }
    bool IsConnecting() const { return connecting_; }
    // Queues the bytes and sends what the system takes now. Returns 0, or the system error
    // when the connection is unusable; a peer that has gone away is reported by Closed instead.
    int Send(const std::string& bytes);
    // Closes at once, dropping what is queued.
    void Abort();
    // Stops reading and closes once everything queued has gone out, then deletes itself.
    void CloseWhenSent();

signals:
    void Connected();
    void Read(const std::string& bytes);
    // The peer closed its end (or reset it); every byte it sent came first.
    void Closed();
    // A system error; the connection is dead.
    void Failed(int error);

private:
    void readable();
    void writable();
    void finishConnecting();
    // Sends what the system takes now; the rest waits for room with the write notifier on.
    // Returns 0, or the system error of a failed send.
    int sendQueued();

    int socket_;
    bool connecting_;
    bool closing_ = false;
    std::string queued_;
    QSocketNotifier readNotifier_;
    QSocketNotifier writeNotifier_;
};

// One IPv4 address, in network byte order.
using Ipv4 = std::uint32_t;

// Parses a dotted IPv4 address; false for anything else.
bool ParseIpv4(const std::string& text, Ipv4& address);
std::string FormatIpv4(Ipv4 address);
// The IPv4 addresses of a name, looked up at once (blocking); empty when it does not resolve.
std::vector<Ipv4> ResolveIpv4(const std::string& name);

// Looks a name up on a helper thread and hands the IPv4 addresses to Resolved. Deleting the
// object cancels: the thread finishes on its own and its answer goes nowhere.
class HostLookup : public QObject {
    Q_OBJECT

public:
    HostLookup(const std::string& name, QObject* parent = nullptr);
    ~HostLookup() override;

signals:
    void Resolved(const std::vector<Ipv4>& addresses); // empty: the name does not resolve

private:
    struct Answer;
    void answered();

    std::shared_ptr<Answer> answer_;
    int wakeUp_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Opens a non-blocking TCP socket and starts connecting to address:port. Returns the socket
// (the attempt goes on) or -1 with error set to the system error of a failure at once.
int StartConnecting(Ipv4 address, quint16 port, int& error);

// A listening socket on every IPv4 address; -1 with error set on failure.
int ListenOnAllIpv4(quint16 port, int backlog, int& error);
quint16 LocalPort(int socket);

} // namespace vexmoor
