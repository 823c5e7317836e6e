#pragma once
// The functions of the system's Avahi client library, loaded when local-network discovery is
// first used rather than linked: a game that never opens a duel window never loads it (nor the
// D-Bus library behind it), and a system without it still runs the game.
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include <QString>
#include <memory>

namespace vexmoor {

struct AvahiLibrary {
    // The library of Debian's libavahi-client3; nullptr with the reason in error when it cannot
    // be loaded. It stays loaded for the rest of the program (see the source).
    static std::unique_ptr<AvahiLibrary> load(QString& error);

    decltype(&::avahi_client_new) client_new;
    decltype(&::avahi_client_free) client_free;
    decltype(&::avahi_client_errno) client_errno;
    decltype(&::avahi_entry_group_new) entry_group_new;
    decltype(&::avahi_entry_group_free) entry_group_free;
    decltype(&::avahi_entry_group_add_service_strlst) entry_group_add_service_strlst;
    decltype(&::avahi_entry_group_commit) entry_group_commit;
    decltype(&::avahi_entry_group_reset) entry_group_reset;
    decltype(&::avahi_service_browser_new) service_browser_new;
    decltype(&::avahi_service_browser_free) service_browser_free;
    decltype(&::avahi_service_resolver_new) service_resolver_new;
    decltype(&::avahi_service_resolver_free) service_resolver_free;
    decltype(&::avahi_strerror) strerror;
    decltype(&::avahi_alternative_service_name) alternative_service_name;
    decltype(&::avahi_free) free;
    decltype(&::avahi_string_list_add_pair_arbitrary) string_list_add_pair_arbitrary;
    decltype(&::avahi_string_list_free) string_list_free;
};

} // namespace vexmoor
