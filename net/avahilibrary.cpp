#include "net/avahilibrary.h"

#include <dlfcn.h>
#include <type_traits>

namespace vexmoor {

namespace {
// The soname of Debian's libavahi-client3; its dependencies (libavahi-common, libdbus) come along.
constexpr char LibraryName[] = "libavahi-client.so.3";
} // namespace

std::unique_ptr<AvahiLibrary> AvahiLibrary::load(QString& error)
{
    // Never closed: libdbus keeps process-wide state (its shutdown handlers, a connection's
    // worker data) that must not outlive its code, so the library stays once loaded.
    void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    auto library = std::make_unique<AvahiLibrary>();
    bool complete = true;
    const auto find = [&](auto& function, const char* name) {
        // dlsym looks through the library's dependencies too: libavahi-common's functions are found here
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && complete) {
            complete = false;
            error = QStringLiteral("%1 lacks %2").arg(QLatin1String(LibraryName), QLatin1String(name));
        }
    };
    find(library->client_new, "avahi_client_new");
    find(library->client_free, "avahi_client_free");
    find(library->client_errno, "avahi_client_errno");
    find(library->entry_group_new, "avahi_entry_group_new");
    find(library->entry_group_free, "avahi_entry_group_free");
    find(library->entry_group_add_service_strlst, "avahi_entry_group_add_service_strlst");
    find(library->entry_group_commit, "avahi_entry_group_commit");
    find(library->entry_group_reset, "avahi_entry_group_reset");
    find(library->service_browser_new, "avahi_service_browser_new");
    find(library->service_browser_free, "avahi_service_browser_free");
    find(library->service_resolver_new, "avahi_service_resolver_new");
    find(library->service_resolver_free, "avahi_service_resolver_free");
    find(library->strerror, "avahi_strerror");
    find(library->alternative_service_name, "avahi_alternative_service_name");
    find(library->free, "avahi_free");
    find(library->string_list_add_pair_arbitrary, "avahi_string_list_add_pair_arbitrary");
    find(library->string_list_free, "avahi_string_list_free");
    if (!complete)
        return nullptr;
    return library;
}

} // namespace vexmoor
