#pragma once
// Avahi's main-loop interface on the Qt event loop of the thread that makes it: the client
// library's file descriptors are watched by QSocketNotifiers and its timeouts are QTimers, so its
// callbacks run as ordinary events of that thread and nothing polls or waits.
#include <avahi-common/watch.h>

#include <QObject>

namespace vexmoor {

class AvahiQtPoll : public QObject {
public:
    explicit AvahiQtPoll(QObject* parent = nullptr);
    ~AvahiQtPoll() override;

    // Handed to avahi_client_new; valid while this object lives. Everything Avahi makes through
    // it is a child of this object.
    const AvahiPoll* Api() const { return &api_; }

private:
    AvahiPoll api_{};
};

} // namespace vexmoor
