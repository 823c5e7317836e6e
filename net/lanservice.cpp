#include "net/lanservice.h"

#include "net/avahilibrary.h"
#include "net/avahipoll.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QtEndian>
#include <net/if.h>

#include <algorithm>

namespace vexmoor {

namespace {

// Why discovery does not work here, for whoever reads the program's output; the windows say it
// in their own words.
Q_LOGGING_CATEGORY(lan, "vexmoor.lan")

QHostAddress AddressOf(const AvahiAddress& address, AvahiIfIndex interface)
{
    if (address.proto == AVAHI_PROTO_INET)
        return QHostAddress(qFromBigEndian(address.data.ipv4.address));
    if (address.proto != AVAHI_PROTO_INET6)
        return QHostAddress();
    QHostAddress ipv6(address.data.ipv6.address);
    // a link-local address is reached only through the interface it was seen on
    if (ipv6.isLinkLocal()) {
        char name[IF_NAMESIZE] = {};
        if (interface >= 0 && if_indextoname(static_cast<unsigned>(interface), name))
            ipv6.setScopeId(QString::fromLocal8Bit(name));
    }
    return ipv6;
}

QList<QByteArray> RecordsOf(const AvahiStringList* txt)
{
    // Only as many records as a game needs are read: the rest of an oversized list stays unread,
    // and the list refuses it for its size.
    QList<QByteArray> records;
    for (; txt && records.size() <= GameList::MaxTxtRecords; txt = txt->next)
        records.append(QByteArray(reinterpret_cast<const char*>(txt->text),
                                  static_cast<qsizetype>(std::min<size_t>(txt->size, GameList::MaxTxtRecordSize + 1))));
    return records;
}

} // namespace

// The client library's callbacks, with the service as their user data.
struct LanCallbacks {
    static void client(AvahiClient* client, AvahiClientState state, void* service)
    {
        static_cast<LanService*>(service)->ClientChanged(client, state);
    }
    static void group(AvahiEntryGroup*, AvahiEntryGroupState state, void* service)
    {
        static_cast<LanService*>(service)->GroupChanged(state);
    }
    static void browser(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent event,
                        const char* name, const char*, const char* domain, AvahiLookupResultFlags, void* service)
    {
        auto* self = static_cast<LanService*>(service);
        if (event == AVAHI_BROWSER_FAILURE)
            qCInfo(lan, "Games on the local network cannot be found: %s",
                   self->avahi_->strerror(self->avahi_->client_errno(self->client_)));
        if (event != AVAHI_BROWSER_NEW && event != AVAHI_BROWSER_REMOVE)
            return;  // ALL_FOR_NOW and CACHE_EXHAUSTED tell of no game
        const GameList::Sighting where{interface, protocol, QString::fromUtf8(name), QString::fromUtf8(domain)};
        if (event == AVAHI_BROWSER_NEW)
            self->ItemNew(where, name, domain);
        else
            self->ItemRemoved(where);
    }
    static void resolver(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol, AvahiResolverEvent event,
                         const char*, const char*, const char*, const char*, const AvahiAddress* address,
                         uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags flags, void* service)
    {
        GameList::Announcement what;
        const bool ok = event == AVAHI_RESOLVER_FOUND && address;
        if (ok)
            // Local: the records came from this machine's own daemon, which another machine
            // cannot make them look like.
            what = {RecordsOf(txt), AddressOf(*address, interface), port, (flags & AVAHI_LOOKUP_RESULT_LOCAL) != 0};
        static_cast<LanService*>(service)->Resolved(resolver, ok, what);
    }
};

QByteArray LanService::ServiceName(const QString& session)
{
    constexpr qsizetype MaxServiceNameSize = 63;
    const QByteArray name = session.trimmed().toUtf8();
    qsizetype end = std::min(name.size(), MaxServiceNameSize);
    while (end < name.size() && end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;  // name[end] continues a character: cut before that character
    return name.left(end);
}

LanService::LanService() = default;

LanService::~LanService()
{
    // Freeing the client frees its browser, resolvers and entry group: the daemon withdraws the
    // announcement at once (and would as well if this program ended without a word).
    if (client_)
        avahi_->client_free(client_);
}

void LanService::SetState(LanState state)
{
    if (state == state_)
        return;
    state_ = state;
    emit StateChanged(state);
}

void LanService::Start()
{
    if (state_ != LanState::Off)
        return;
    SetState(LanState::Starting);
    QString error;
    avahi_ = AvahiLibrary::load(error);
    if (!avahi_) {
        qCInfo(lan, "Games on the local network cannot be found or announced: %s", qPrintable(error));
        SetState(LanState::Unavailable);
        return;
    }
    poll_ = new AvahiQtPoll(this);
    ConnectClient();
}

void LanService::ConnectClient()
{
    int error = 0;
    // Without a daemon the client waits for one to appear (it says "connecting" meanwhile); with
    // no system bus at all it fails at once.
    AvahiClient* client = avahi_->client_new(poll_->Api(), AVAHI_CLIENT_NO_FAIL, LanCallbacks::client, this, &error);
    if (!client) {
        qCInfo(lan, "Games on the local network cannot be found or announced: %s", avahi_->strerror(error));
        SetState(LanState::Unavailable);
        return;
    }
    client_ = client;
}

void LanService::ClientChanged(AvahiClient* client, int state)
{
    client_ = client;  // the first call comes from inside avahi_client_new
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        ready_ = true;
        SetState(LanState::Running);
        DaemonReady();
        break;
    case AVAHI_CLIENT_S_COLLISION:
    case AVAHI_CLIENT_S_REGISTERING:
        // the daemon is renaming the machine: the announcement waits for the new name
        if (group_)
            avahi_->entry_group_reset(group_);
        break;
    case AVAHI_CLIENT_CONNECTING:
        SetState(LanState::Unavailable);  // no daemon (yet): it may still start
        break;
    case AVAHI_CLIENT_FAILURE: {
        const int error = avahi_->client_errno(client);
        DropObjects();
        ready_ = false;
        SetState(LanState::Unavailable);
        // The client goes once its callback has returned; a daemon that went away is waited for
        // by a new one.
        QTimer::singleShot(0, this, [this, client, error] {
            avahi_->client_free(client);
            if (client_ == client)
                client_ = nullptr;
            if (error == AVAHI_ERR_DISCONNECTED && !client_)
                ConnectClient();
        });
        break;
    }
    default: break;
    }
}

void LanService::DropObjects()
{
    // The client frees them with itself; the games they found are gone with the daemon (the
    // Running state is over, and with it the list).
    group_ = nullptr;
    browser_ = nullptr;
    known_.clear();
    resolving_ = 0;
    passedOver_ = false;
}

void LanService::DaemonReady()
{
    if (browsing_ && !browser_)
        StartBrowsing();
    if (offer_)
        Publish();
}

void LanService::SetOffer(const std::optional<Offer>& offer)
{
    if (offer == offer_)
        return;
    offer_ = offer;
    Unpublish();
    if (offer_) {
        serviceName_ = ServiceName(offer_->session);
        if (ready_)
            Publish();
    }
}

void LanService::Publish()
{
    if (group_) {
        avahi_->entry_group_reset(group_);  // whatever it held goes: one offer at a time
    } else {
        group_ = avahi_->entry_group_new(client_, LanCallbacks::group, this);
        if (!group_) {
            qCInfo(lan, "The game cannot be announced: %s", avahi_->strerror(avahi_->client_errno(client_)));
            return;
        }
    }
    AvahiStringList* txt = nullptr;
    for (const QByteArray& record : GameList::Txt(offer_->nick, offer_->session)) {
        const qsizetype equals = record.indexOf('=');
        txt = avahi_->string_list_add_pair_arbitrary(txt, record.left(equals).constData(),
                                                     reinterpret_cast<const uint8_t*>(record.constData() + equals + 1),
                                                     static_cast<size_t>(record.size() - equals - 1));
    }
    // every interface and both address families: the host listens on all of them
    const auto add = [&] {
        return avahi_->entry_group_add_service_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                      serviceName_.constData(), ServiceType, nullptr, nullptr,
                                                      offer_->port, txt);
    };
    int error = add();
    // Another program of this machine announces a game of this name (the daemon says so at once,
    // where a game elsewhere shows as a collision later): the next name Avahi suggests, as then.
    for (int renames = 0; error == AVAHI_ERR_COLLISION && renames < MaxLocalRenames; ++renames) {
        avahi_->entry_group_reset(group_);
        TakeAlternativeName();
        error = add();
    }
    avahi_->string_list_free(txt);
    if (error == AVAHI_OK)
        error = avahi_->entry_group_commit(group_);
    if (error != AVAHI_OK) {
        qCInfo(lan, "The game cannot be announced: %s", avahi_->strerror(error));
        avahi_->entry_group_reset(group_);
    }
}

void LanService::TakeAlternativeName()
{
    char* other = avahi_->alternative_service_name(serviceName_.constData());
    serviceName_ = QByteArray(other);
    avahi_->free(other);
}

void LanService::Unpublish()
{
    if (group_)
        avahi_->entry_group_reset(group_);  // the daemon says goodbye on the network
}

void LanService::GroupChanged(int state)
{
    switch (state) {
    case AVAHI_ENTRY_GROUP_ESTABLISHED:
        emit Announced(QString::fromUtf8(serviceName_));
        break;
    case AVAHI_ENTRY_GROUP_COLLISION: {
        // Another game on the network has this name: the next one Avahi suggests ("Name #2").
        TakeAlternativeName();
        avahi_->entry_group_reset(group_);
        if (offer_)
            Publish();
        break;
    }
    case AVAHI_ENTRY_GROUP_FAILURE:
        qCInfo(lan, "The game cannot be announced: %s", avahi_->strerror(avahi_->client_errno(client_)));
        break;
    default: break;
    }
}

void LanService::SetBrowsing(bool browsing)
{
    if (browsing == browsing_)
        return;
    browsing_ = browsing;
    if (!browsing_)
        StopBrowsing();
    else if (ready_)
        StartBrowsing();
}

void LanService::StartBrowsing()
{
    browser_ = avahi_->service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, ServiceType, nullptr,
                                           AvahiLookupFlags(0), LanCallbacks::browser, this);
    if (!browser_)
        qCInfo(lan, "Games on the local network cannot be found: %s", avahi_->strerror(avahi_->client_errno(client_)));
}

void LanService::StopBrowsing()
{
    for (const Known& k : known_) {
        if (k.resolver)
            avahi_->service_resolver_free(k.resolver);
    }
    known_.clear();
    resolving_ = 0;
    passedOver_ = false;
    if (browser_)
        avahi_->service_browser_free(browser_);
    browser_ = nullptr;
}

void LanService::BrowseAnew()
{
    // The new browser reports every announcement the daemon knows; those known here already
    // stay as they are. The old one goes only once the new one is there, so that no departure
    // falls between the two.
    passedOver_ = false;
    AvahiServiceBrowser* old = browser_;
    StartBrowsing();
    if (!browser_) {
        browser_ = old;  // the daemon refused: the old one goes on
        return;
    }
    if (old)
        avahi_->service_browser_free(old);
}

void LanService::ItemNew(const GameList::Sighting& where, const char* name, const char* domain)
{
    const auto same = [&where](const Known& k) {
        return k.where.interface == where.interface && k.where.protocol == where.protocol &&
               k.where.service == where.service && k.where.domain == where.domain;
    };
    if (std::any_of(known_.begin(), known_.end(), same))
        return;  // reported again by a new browser
    if (static_cast<int>(known_.size()) >= MaxKnown) {
        passedOver_ = true;  // a flood: this one is passed over until it ebbs
        return;
    }
    known_.push_back({where, QByteArray(name), QByteArray(domain)});
    ResolveWaiting();
}

void LanService::ResolveWaiting()
{
    for (Known& k : known_) {
        if (resolving_ >= MaxResolving)
            return;
        if (k.resolver || k.done)
            continue;
        // The address of the family it was seen in: a game on both families gives one row for each.
        k.resolver = avahi_->service_resolver_new(client_, k.where.interface, k.where.protocol, k.name.constData(),
                                                  ServiceType, k.domain.constData(), k.where.protocol,
                                                  AvahiLookupFlags(0), LanCallbacks::resolver, this);
        if (k.resolver)
            ++resolving_;
        else
            k.done = true;
    }
}

void LanService::ItemRemoved(const GameList::Sighting& where)
{
    const auto known = std::find_if(known_.begin(), known_.end(), [&where](const Known& k) {
        return k.where.interface == where.interface && k.where.protocol == where.protocol &&
               k.where.service == where.service && k.where.domain == where.domain;
    });
    if (known != known_.end()) {
        if (known->resolver) {
            avahi_->service_resolver_free(known->resolver);
            --resolving_;
        }
        known_.erase(known);
    }
    emit Lost(where);
    if (passedOver_ && static_cast<int>(known_.size()) <= MaxKnown / 2)
        BrowseAnew();
    ResolveWaiting();
}

void LanService::Resolved(AvahiServiceResolver* resolver, bool ok, const GameList::Announcement& what)
{
    const auto known = std::find_if(known_.begin(), known_.end(), [resolver](const Known& k) { return k.resolver == resolver; });
    if (known == known_.end())
        return;
    known->resolver = nullptr;
    known->done = true;
    --resolving_;
    // one answer is enough: a game that changes announces itself anew
    avahi_->service_resolver_free(resolver);

    if (ok)
        emit Found(known->where, what);
    ResolveWaiting();
}

} // namespace vexmoor
