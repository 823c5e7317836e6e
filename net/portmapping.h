#pragma once
// Opens a host's duel to the internet: asks the home router to forward a TCP port of its outside
// address to the port the game listens on, through UPnP IGD or, where the router speaks that
// instead, NAT-PMP. Nothing starts before the first Open: the thread and the two libraries come
// then, so the game's start pays nothing for them. The router is asked on that thread, with short
// timeouts; every answer arrives as the signal Changed, and nothing here waits, except the end of
// the program for a mapping still held (at most ShutdownWait).
//
// A mapping has a lease (an hour) that is renewed while it is held: a program that ends without
// removing it (a crash) leaves a forwarding that the router drops by itself.
#include <QHostAddress>
#include <QObject>
#include <QString>

class QThread;
class QTimer;

namespace vexmoor {

enum class MappingState {
    Off,        // nothing asked, or the mapping was removed
    Asking,     // waiting for the router
    Open,       // the router forwards ExternalAddress:ExternalPort to this machine
    NoRouter,   // no router answered, in either protocol
    DoubleNat,  // the router answered but has no address on the internet itself
    Refused,    // the router answered and would not forward the port
    NoLibrary,  // neither library is installed
};

enum class MappingMethod { None, Upnp, NatPmp };

struct PortMappingResult {
    MappingState state = MappingState::Off;
    MappingMethod method = MappingMethod::None;
    quint16 internalPort = 0;
    quint16 externalPort = 0;      // differs from internalPort when that was taken on the router
    QString externalAddress;       // the router's address on the internet
    QString localAddress;          // this machine's address the router forwards to
    QString detail;                // the router's own answer, for the log ("UPnP error 501")
    int leaseSeconds = 0;          // 0: the router keeps it until it is removed
};

// True for an address a router behind another router has outside: private (RFC 1918), shared
// (RFC 6598, a provider's NAT), link-local, loopback or unspecified. Such an address is no use to a
// friend on the internet.
bool IsInsideAddress(const QHostAddress& address);

class PortMappingRouter;

class PortMapping : public QObject {
    Q_OBJECT

public:
    explicit PortMapping(QObject* parent = nullptr);
    // Removes a mapping still held and ends the thread, waiting at most ShutdownWait for both.
    ~PortMapping() override;
    static constexpr int ShutdownWait = 2000;  // milliseconds
    // The port the router is asked for first: the duel's own port.
    static constexpr quint16 PreferredExternalPort = 9999;
    static constexpr int LeaseSeconds = 3600;

    // Asks the router to forward a port of its outside address to this machine's port; a mapping
    // of another port is removed first. Asking for the port already held changes nothing.
    void Open(quint16 port);
    // Removes the mapping (or forgets a question still unanswered).
    void Close();

    const PortMappingResult& Result() const { return result_; }

signals:
    void Changed(const vexmoor::PortMappingResult& result);

private:
    void EnsureStarted();
    void Ask(quint16 port, quint16 externalPort);
    void Answered(int question, const PortMappingResult& result);

    QThread* thread_ = nullptr;
    PortMappingRouter* router_ = nullptr;  // lives on thread_
    QTimer* renewal_ = nullptr;
    PortMappingResult result_;
    int question_ = 0;  // answers to an earlier question are stale
};

} // namespace vexmoor
