/*
 * Fills a table of function pointers with entry points of the Avahi client library, looked up by
 * name at run time. Callers get either a full table or nullptr, so they need not check single
 * functions.
 */
#include "net/avahilibrary.h"

#include "net/libraryloader.h"

namespace vexmoor {

namespace {
// The soname of Debian's libavahi-client3; its dependencies (libavahi-common, libdbus) come along.
constexpr char LibraryName[] = "libavahi-client.so.3";
} // namespace

std::unique_ptr<AvahiLibrary> AvahiLibrary::load(QString& error)
{
    LibraryLoader loader(LibraryName, error);
    if (!loader.Loaded())
        return nullptr;
    auto library = std::make_unique<AvahiLibrary>();
    // The compiler cannot compare the string with the member's type: a wrong pairing would call a
    // function through another one's signature. A new member needs its own line here, or it stays
    // null without Complete noticing.
    loader.Find(library->client_new, "avahi_client_new");
    loader.Find(library->client_free, "avahi_client_free");
    loader.Find(library->client_errno, "avahi_client_errno");
    loader.Find(library->entry_group_new, "avahi_entry_group_new");
    loader.Find(library->entry_group_free, "avahi_entry_group_free");
    loader.Find(library->entry_group_add_service_strlst, "avahi_entry_group_add_service_strlst");
    loader.Find(library->entry_group_commit, "avahi_entry_group_commit");
    loader.Find(library->entry_group_reset, "avahi_entry_group_reset");
    loader.Find(library->service_browser_new, "avahi_service_browser_new");
    loader.Find(library->service_browser_free, "avahi_service_browser_free");
    loader.Find(library->service_resolver_new, "avahi_service_resolver_new");
    loader.Find(library->service_resolver_free, "avahi_service_resolver_free");
    loader.Find(library->strerror, "avahi_strerror");
    loader.Find(library->alternative_service_name, "avahi_alternative_service_name");
    loader.Find(library->free, "avahi_free");
    loader.Find(library->string_list_add_pair_arbitrary, "avahi_string_list_add_pair_arbitrary");
    loader.Find(library->string_list_free, "avahi_string_list_free");
    // Checked once after all lookups: a library lacking even one of these functions is refused as
    // a whole.
    return loader.Complete() ? std::move(library) : nullptr;
}

} // namespace vexmoor
