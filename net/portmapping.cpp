#include "net/portmapping.h"

#include "net/portmaplibrary.h"
#include "net/workerthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <arpa/inet.h>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/select.h>
#include <sys/socket.h>

namespace vexmoor {

bool IsInsideAddress(const QHostAddress& address)
{
    if (address.isNull() || address.isLoopback() || address.isLinkLocal()
        || address == QHostAddress(QHostAddress::AnyIPv4))
        return true;
    static const std::array<std::pair<QHostAddress, int>, 5> inside{{
        {QHostAddress(QStringLiteral("10.0.0.0")), 8},
        {QHostAddress(QStringLiteral("172.16.0.0")), 12},
        {QHostAddress(QStringLiteral("192.168.0.0")), 16},
        {QHostAddress(QStringLiteral("100.64.0.0")), 10},  // a provider's own NAT
        {QHostAddress(QStringLiteral("0.0.0.0")), 8},
    }};
    for (const auto& [network, length] : inside)
        if (address.isInSubnet(network, length))
            return true;
    return false;
}

namespace {

constexpr int UpnpSearchWait = 1000;    // milliseconds a router has to answer each UPnP search
constexpr int NatPmpWait = 2500;        // milliseconds for each NAT-PMP question (tried again within)
constexpr int NatPmpRemoveWait = 1000;  // milliseconds for the router's answer to a removal
constexpr int OtherPortTries = 32;      // ports after 10000 tried when the preferred one is taken
constexpr char MappingDescription[] = "Vexmoor duel";
// UPnP errors that mean: this external port is taken, try another
constexpr int UpnpConflictInMappingEntry = 718;
constexpr int UpnpOnlyPermanentLeasesSupported = 725;

int Rank(MappingState state)
{
    // the more a player can do with the answer, the higher: a router that answered says more
    // than none that did
    switch (state) {
    case MappingState::Open: return 4;
    case MappingState::DoubleNat: return 3;
    case MappingState::Refused: return 2;
    case MappingState::NoRouter: return 1;
    default: return 0;
    }
}

} // namespace

// Everything that talks to the router, on the mapping's thread; each call may block for the
// timeouts above.
class PortMappingRouter : public QObject {
public:
    PortMappingResult Map(quint16 port, quint16 externalPort)
    {
        PortMappingResult failed;
        failed.internalPort = port;
        if (!Load()) {
            failed.state = MappingState::NoLibrary;
            failed.detail = upnpError_ + QStringLiteral("; ") + natPmpError_;
            return failed;
        }
        failed.state = MappingState::NoRouter;
        PortMappingResult best = failed;
        if (upnp_) {
            best = MapWithUpnp(port, externalPort);
            // a router that answered has said what there is to say (NAT-PMP would ask it again)
            if (best.state == MappingState::Open || best.state == MappingState::DoubleNat)
                return best;
        }
        if (natPmp_) {
            PortMappingResult other = MapWithNatPmp(port, externalPort);
            if (best.localAddress.isEmpty())
                best.localAddress = other.localAddress;  // the address to forward to by hand
            if (Rank(other.state) > Rank(best.state))
                best = other;
        }
        return best;
    }

    void Unmap(const PortMappingResult& held)
    {
        if (held.state != MappingState::Open)
            return;
        if (held.method == MappingMethod::Upnp && upnp_ && !controlUrl_.empty()) {
            upnp_->deletePortMapping(controlUrl_.c_str(), serviceType_.c_str(),
                                     std::to_string(held.externalPort).c_str(), "TCP", nullptr);
        } else if (held.method == MappingMethod::NatPmp && natPmp_) {
            // a lifetime of 0 removes the mapping of this private port
            natpmp_t session;
            if (natPmp_->init(&session, 0, 0) < 0)
                return;
            natpmpresp_t response;
            if (natPmp_->sendNewPortMappingRequest(&session, NATPMP_PROTOCOL_TCP, held.internalPort, 0, 0) >= 0)
                Await(session, response, NatPmpRemoveWait);
            natPmp_->close(&session);
        }
    }

private:
    bool Load()
    {
        if (!loaded_) {
            loaded_ = true;
            upnp_ = UpnpLibrary::Load(upnpError_);
            natPmp_ = NatPmpLibrary::Load(natPmpError_);
        }
        return upnp_ || natPmp_;
    }

    PortMappingResult MapWithUpnp(quint16 port, quint16 externalPort)
    {
        PortMappingResult result;
        result.method = MappingMethod::Upnp;
        result.internalPort = port;
        result.state = MappingState::NoRouter;
        int error = 0;
        // routers first, then any device (a router of version 2 answers the search for version 1):
        // each search waits its time, so two of them, not the library's four
        static const char* const searches[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                               "upnp:rootdevice", nullptr};
        UPNPDev* devices = upnp_->discoverDevices(searches, UpnpSearchWait, nullptr, nullptr, UPNP_LOCAL_PORT_ANY,
                                                  0, 2, &error, 0);
        if (!devices)
            return result;
        UPNPUrls urls{};
        IGDdatas data{};
        std::array<char, 64> lanAddress{};
        const int found = upnp_->getValidIgd(devices, &urls, &data, lanAddress.data(), int(lanAddress.size()));
        upnp_->freeDevlist(devices);
        if (found == 0)
            return result;
        const std::unique_ptr<UPNPUrls, void (*)(UPNPUrls*)> freeUrls(&urls, upnp_->freeUrls);
        if (found == 3) {  // a UPnP device, but no router
            result.detail = QStringLiteral("UPnP: no Internet Gateway Device");
            return result;
        }
        result.localAddress = QString::fromLatin1(lanAddress.data());
        std::array<char, 64> external{};
        const int addressError = upnp_->getExternalIpAddress(urls.controlURL, data.first.servicetype, external.data());
        // the router's words are not trusted: only an IPv4 address it names is kept
        const QHostAddress outside(addressError == 0 ? QString::fromLatin1(external.data()) : QString());
        if (outside.protocol() != QAbstractSocket::IPv4Protocol || IsInsideAddress(outside)) {
            // a router without an address on the internet, behind another router: whatever it
            // forwards, nobody outside reaches it (some routers refuse the mapping for it anyway)
            result.state = MappingState::DoubleNat;
            result.detail = addressError ? QStringLiteral("UPnP error %1").arg(addressError)
                            : outside.protocol() == QAbstractSocket::IPv4Protocol
                                ? QStringLiteral("UPnP: outside address %1").arg(outside.toString())
                                : QStringLiteral("UPnP: the router reports no outside address");
            return result;
        }
        result.externalAddress = outside.toString();

        std::vector<quint16> candidates;
        candidates.push_back(externalPort ? externalPort : PortMapping::PreferredExternalPort);
        if (!externalPort)
            for (int n = 0; n < OtherPortTries; ++n)
                candidates.push_back(quint16(10000 + n));
        std::string lease = std::to_string(PortMapping::LeaseSeconds);
        const std::string internal = std::to_string(port);
        for (const quint16 candidate : candidates) {
            const std::string externalText = std::to_string(candidate);
            int answer = upnp_->addPortMapping(urls.controlURL, data.first.servicetype, externalText.c_str(),
                                               internal.c_str(), lanAddress.data(), MappingDescription, "TCP",
                                               nullptr, lease.c_str());
            if (answer == UpnpOnlyPermanentLeasesSupported) {
                lease = "0";  // removed when serving stops, or by the router's restart
                answer = upnp_->addPortMapping(urls.controlURL, data.first.servicetype, externalText.c_str(),
                                               internal.c_str(), lanAddress.data(), MappingDescription, "TCP",
                                               nullptr, lease.c_str());
            }
            if (answer == 0) {
                result.state = MappingState::Open;
                result.externalPort = candidate;
                result.leaseSeconds = std::stoi(lease);
                result.detail = QStringLiteral("UPnP");
                controlUrl_ = urls.controlURL;
                serviceType_ = data.first.servicetype;
                return result;
            }
            result.state = MappingState::Refused;
            result.detail = QStringLiteral("UPnP error %1").arg(answer);
            if (answer != UpnpConflictInMappingEntry)
                return result;
        }
        return result;
    }

    // The answer to the question just sent, trying again as the library says, within wait
    // milliseconds: 0, or the library's error (NATPMP_TRYAGAIN when the time ran out).
    int Await(natpmp_t& session, natpmpresp_t& response, int wait)
    {
        const QDeadlineTimer deadline(wait);
        int answer = NATPMP_TRYAGAIN;
        while (answer == NATPMP_TRYAGAIN && !deadline.hasExpired()) {
            timeval timeout{};
            natPmp_->getRequestTimeout(&session, &timeout);
            const qint64 left = deadline.remainingTime();
            const qint64 asked = qint64(timeout.tv_sec) * 1000 + timeout.tv_usec / 1000;
            if (asked > left) {
                timeout.tv_sec = left / 1000;
                timeout.tv_usec = (left % 1000) * 1000;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(session.s, &readable);
            select(session.s + 1, &readable, nullptr, nullptr, &timeout);
            answer = natPmp_->readResponseOrRetry(&session, &response);
        }
        return answer;
    }

    PortMappingResult MapWithNatPmp(quint16 port, quint16 externalPort)
    {
        PortMappingResult result;
        result.method = MappingMethod::NatPmp;
        result.internalPort = port;
        result.state = MappingState::NoRouter;
        natpmp_t session;
        if (natPmp_->init(&session, 0, 0) < 0)  // no default gateway
            return result;
        const std::unique_ptr<natpmp_t, std::function<void(natpmp_t*)>> closer(
            &session, [this](natpmp_t* open) { natPmp_->close(open); });
        // the socket is bound towards the gateway: its address is this machine's on the home network
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (getsockname(session.s, reinterpret_cast<sockaddr*>(&local), &length) == 0 && local.sin_addr.s_addr != 0)
            result.localAddress = QString::fromLatin1(inet_ntoa(local.sin_addr));
        natpmpresp_t response{};
        int answer = natPmp_->sendPublicAddressRequest(&session);
        if (answer >= 0)
            answer = Await(session, response, NatPmpWait);
        if (answer == NATPMP_ERR_NETWORKFAILURE) {
            // the router has no address on the internet itself
            result.state = MappingState::DoubleNat;
            result.detail = QStringLiteral("NAT-PMP: network failure");
            return result;
        }
        if (answer < 0)  // silence, or a gateway that does not speak NAT-PMP
            return result;
        result.externalAddress = QString::fromLatin1(inet_ntoa(response.pnu.publicaddress.addr));
        if (IsInsideAddress(QHostAddress(result.externalAddress))) {
            result.state = MappingState::DoubleNat;
            result.detail = QStringLiteral("NAT-PMP: outside address %1").arg(result.externalAddress);
            return result;
        }
        answer = natPmp_->sendNewPortMappingRequest(&session, NATPMP_PROTOCOL_TCP, port,
                                                    externalPort ? externalPort : PortMapping::PreferredExternalPort,
                                                    PortMapping::LeaseSeconds);
        if (answer >= 0)
            answer = Await(session, response, NatPmpWait);
        if (answer < 0 || response.pnu.newportmapping.mappedpublicport == 0) {
            result.state = answer == NATPMP_TRYAGAIN ? MappingState::NoRouter : MappingState::Refused;
            result.detail = QStringLiteral("NAT-PMP error %1").arg(answer);
            return result;
        }
        result.state = MappingState::Open;
        result.externalPort = response.pnu.newportmapping.mappedpublicport;
        result.leaseSeconds = int(response.pnu.newportmapping.lifetime);
        result.detail = QStringLiteral("NAT-PMP");
        return result;
    }

    bool loaded_ = false;
    std::unique_ptr<UpnpLibrary> upnp_;
    std::unique_ptr<NatPmpLibrary> natPmp_;
    QString upnpError_;
    QString natPmpError_;
    // the router's control address and service of the UPnP mapping held, to remove it
    std::string controlUrl_;
    std::string serviceType_;
};

PortMapping::PortMapping(QObject* parent)
    : QObject(parent)
{
}

PortMapping::~PortMapping()
{
    // The mapping still held is removed on the way out. A router that does not answer holds the
    // thread in a call for its timeout: nobody waits for that, and the lease ends the mapping.
    if (thread_) {
        PortMappingRouter* router = router_;
        const PortMappingResult held = result_;
        EndWorkerThread(thread_, router, [router, held] {
            router->Unmap(held);
            delete router;
        }, ShutdownWait);
    }
}

void PortMapping::EnsureStarted()
{
    if (thread_)
        return;
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("vexmoor port mapping"));
    router_ = new PortMappingRouter;
    router_->moveToThread(thread_);
    thread_->start();
    renewal_ = new QTimer(this);
    renewal_->setSingleShot(true);
    connect(renewal_, &QTimer::timeout, this, [this] {
        // the same ports again: the router extends the lease
        if (result_.state == MappingState::Open)
            Ask(result_.internalPort, result_.externalPort);
    });
}

void PortMapping::Open(quint16 port)
{
    if ((result_.state == MappingState::Asking || result_.state == MappingState::Open) && result_.internalPort == port)
        return;
    Close();
    EnsureStarted();
    result_ = PortMappingResult{};
    result_.state = MappingState::Asking;
    result_.internalPort = port;
    emit Changed(result_);
    Ask(port, 0);
}

void PortMapping::Ask(quint16 port, quint16 externalPort)
{
    const int question = ++question_;
    PortMappingRouter* router = router_;
    // the answer comes back through the application: this object may be gone by then
    const QPointer<PortMapping> self(this);
    QMetaObject::invokeMethod(router, [self, router, question, port, externalPort] {
        const PortMappingResult answer = router->Map(port, externalPort);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, question, answer] {
            if (self)
                self->Answered(question, answer);
        });
    });
}

void PortMapping::Answered(int question, const PortMappingResult& result)
{
    if (question != question_) {
        // asked before the last Close: a mapping granted since must go again
        if (result.state == MappingState::Open) {
            PortMappingRouter* router = router_;
            QMetaObject::invokeMethod(router, [router, result] { router->Unmap(result); });
        }
        return;
    }
    const bool renewed = result_.state == MappingState::Open && result.state == MappingState::Open
                         && result.externalAddress == result_.externalAddress && result.externalPort == result_.externalPort;
    result_ = result;
    if (result.state == MappingState::Open && result.leaseSeconds > 0)
        renewal_->start(std::max(60, result.leaseSeconds / 2) * 1000);
    if (!renewed)
        emit Changed(result_);
}

void PortMapping::Close()
{
    if (result_.state == MappingState::Off)
        return;
    ++question_;  // an answer still on its way is stale now
    if (renewal_)
        renewal_->stop();
    if (result_.state == MappingState::Open) {
        PortMappingRouter* router = router_;
        const PortMappingResult held = result_;
        QMetaObject::invokeMethod(router, [router, held] { router->Unmap(held); });
    }
    const quint16 port = result_.internalPort;
    result_ = PortMappingResult{};
    result_.internalPort = port;
    emit Changed(result_);
}

} // namespace vexmoor
