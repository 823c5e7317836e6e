#include "net/avahipoll.h"

#include <QSocketNotifier>
#include <QTimer>
#include <sys/time.h>

#include <algorithm>
#include <climits>

// The two types are the main loop's to define: the client library only holds pointers to them.
// Avahi may free a watch or a timeout from inside its own callback, so they go with deleteLater
// and their callbacks are cut at once.
struct AvahiWatch : QObject {
    AvahiWatch(QObject* owner, int descriptor, AvahiWatchCallback function, void* data)
        : QObject(owner)
        , fd(descriptor)
        , callback(function)
        , userdata(data)
        , read(descriptor, QSocketNotifier::Read, this)
        , write(descriptor, QSocketNotifier::Write, this)
    {
        connect(&read, &QSocketNotifier::activated, this, [this] { fire(AVAHI_WATCH_IN); });
        connect(&write, &QSocketNotifier::activated, this, [this] { fire(AVAHI_WATCH_OUT); });
    }

    void watchFor(AvahiWatchEvent events)
    {
        // Qt reports a descriptor's error or hang-up as readable: Avahi then reads and learns of it.
        read.setEnabled(callback && (events & (AVAHI_WATCH_IN | AVAHI_WATCH_ERR | AVAHI_WATCH_HUP)));
        write.setEnabled(callback && (events & AVAHI_WATCH_OUT));
    }

    void fire(AvahiWatchEvent event)
    {
        if (!callback)
            return;
        happened = event;
        callback(this, fd, event, userdata);  // may free this watch: deleted later, not now
        happened = AvahiWatchEvent{};
    }

    int fd;
    AvahiWatchCallback callback;
    void* userdata;
    AvahiWatchEvent happened{};
    QSocketNotifier read;
    QSocketNotifier write;
};

struct AvahiTimeout : QObject {
    AvahiTimeout(QObject* owner, AvahiTimeoutCallback function, void* data)
        : QObject(owner)
        , callback(function)
        , userdata(data)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            if (callback)
                callback(this, userdata);
        });
    }

    // tv is an absolute time of gettimeofday's clock, the one Avahi counts with; nullptr disables.
    void expireAt(const struct timeval* tv)
    {
        if (!tv) {
            timer.stop();
            return;
        }
        struct timeval now {};
        gettimeofday(&now, nullptr);
        const long long usec = (static_cast<long long>(tv->tv_sec) - now.tv_sec) * 1000000LL + (tv->tv_usec - now.tv_usec);
        const long long msec = usec <= 0 ? 0 : (usec + 999) / 1000;
        timer.start(static_cast<int>(std::min<long long>(msec, INT_MAX)));
    }

    AvahiTimeoutCallback callback;
    void* userdata;
    QTimer timer;
};

namespace vexmoor {

namespace {

QObject* OwnerOf(const AvahiPoll* api) { return static_cast<QObject*>(api->userdata); }

AvahiWatch* WatchNew(const AvahiPoll* api, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata)
{
    auto* watch = new AvahiWatch(OwnerOf(api), fd, callback, userdata);
    watch->watchFor(events);
    return watch;
}

void WatchUpdate(AvahiWatch* watch, AvahiWatchEvent events) { watch->watchFor(events); }

AvahiWatchEvent WatchGetEvents(AvahiWatch* watch) { return watch->happened; }

void WatchFree(AvahiWatch* watch)
{
    watch->callback = nullptr;
    watch->watchFor(AvahiWatchEvent{});
    watch->deleteLater();
}

AvahiTimeout* TimeoutNew(const AvahiPoll* api, const struct timeval* tv, AvahiTimeoutCallback callback, void* userdata)
{
    auto* timeout = new AvahiTimeout(OwnerOf(api), callback, userdata);
    timeout->expireAt(tv);
    return timeout;
}

void TimeoutUpdate(AvahiTimeout* timeout, const struct timeval* tv) { timeout->expireAt(tv); }

void TimeoutFree(AvahiTimeout* timeout)
{
    timeout->callback = nullptr;
    timeout->timer.stop();
    timeout->deleteLater();
}

} // namespace

AvahiQtPoll::AvahiQtPoll(QObject* parent)
    : QObject(parent)
{
    api_.userdata = static_cast<QObject*>(this);
    api_.watch_new = WatchNew;
    api_.watch_update = WatchUpdate;
    api_.watch_get_events = WatchGetEvents;
    api_.watch_free = WatchFree;
    api_.timeout_new = TimeoutNew;
    api_.timeout_update = TimeoutUpdate;
    api_.timeout_free = TimeoutFree;
}

AvahiQtPoll::~AvahiQtPoll() = default;

} // namespace vexmoor
