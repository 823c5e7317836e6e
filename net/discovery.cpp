/*
 * Keeps the calling thread's view of local-network discovery. Requests travel to a LanService on a
 * worker thread as queued calls, and its reports return as queued signals, so the state held here
 * needs no lock.
 */
#include "net/discovery.h"

#include "net/workerthread.h"

#include <QThread>

namespace vexmoor {

Discovery::Discovery(QObject* parent)
    : QObject(parent)
{
}

Discovery::~Discovery()
{
    // A daemon that does not answer holds the thread in a call for the D-Bus timeout (25 s):
    // nobody waits for that.
    if (thread_) {
        LanService* service = service_;
        // The lambda captures the service pointer, not this, since the thread may outlive this
        // object.
        EndWorkerThread(thread_, service, [service] { delete service; }, ShutdownWait);
    }
}

void Discovery::EnsureStarted()
{
    if (thread_)
        return;
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("vexmoor-lan"));
    service_ = new LanService;
    service_->moveToThread(thread_);
    // The service's reports come back as queued events of this thread.
    connect(service_, &LanService::StateChanged, this, &Discovery::ServiceState);
    connect(service_, &LanService::Found, this, [this](const GameList::Sighting& where, const GameList::Announcement& what) {
        // A report may already be queued when browsing stops; without this test it would refill
        // the list just cleared.
        if (browsing_)
            games_.Add(where, what);
    });
    connect(service_, &LanService::Lost, this, [this](const GameList::Sighting& where) { games_.Remove(where); });
    connect(service_, &LanService::Announced, this, &Discovery::AnnouncedAs);
    state_ = LanState::Starting;
    thread_->start();
    // Queued first, so Start runs before any SetOffer or SetBrowsing.
    QMetaObject::invokeMethod(service_, &LanService::Start);
}

void Discovery::ServiceState(LanState state)
{
    if (state == state_)
        return;
    state_ = state;
    // offer_ is kept, so Announcing stays true while the confirmed name is gone.
    if (state != LanState::Running) {
        games_.Clear();
        announcedName_.clear();
    }
    emit StateChanged(state);
}

void Discovery::Announce(const QString& nick, const QString& session, quint16 port)
{
    const LanService::Offer offer{nick, session.trimmed(), port};
    // The session is compared trimmed: "Fun " after "Fun" changes nothing.
    if (offer_ == offer)
        return;
    offer_ = offer;
    announcedName_.clear();
    EnsureStarted();
    QMetaObject::invokeMethod(service_, [service = service_, offer] { service->SetOffer(offer); });
}

void Discovery::AnnouncedAs(const QString& name)
{
    if (!offer_)
        return;  // withdrawn meanwhile
    announcedName_ = name;
    emit Announced(name);
}

bool Discovery::Renamed() const
{
    // Compared with ServiceName's result, not the raw session, so only a difference from the name
    // asked for counts.
    return offer_ && !announcedName_.isEmpty() && announcedName_.toUtf8() != LanService::ServiceName(offer_->session);
}

void Discovery::Withdraw()
{
    // An offer exists only after Announce has started the service, so service_ is set below.
    if (!offer_)
        return;
    offer_.reset();
    announcedName_.clear();
    QMetaObject::invokeMethod(service_, [service = service_] { service->SetOffer(std::nullopt); });
}

void Discovery::Browse(bool on)
{
    if (on == browsing_)
        return;
    browsing_ = on;
    if (!on)
        games_.Clear();
    if (!on && !thread_)
        return;
    EnsureStarted();
    QMetaObject::invokeMethod(service_, [service = service_, on] { service->SetBrowsing(on); });
}

} // namespace vexmoor
