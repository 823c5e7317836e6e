#include "net/portmaplibrary.h"

#include <dlfcn.h>
#include <type_traits>

namespace vexmoor {

namespace {

// The sonames of Debian's libminiupnpc17 and libnatpmp1.
constexpr char UpnpLibraryName[] = "libminiupnpc.so.17";
constexpr char NatPmpLibraryName[] = "libnatpmp.so.1";

// Opens the library and finds each function; false with the reason in error when one is missing.
// The library stays loaded for the rest of the program: a mapping may be removed at its very end.
class Loader {
public:
    Loader(const char* name, QString& error)
        : name_(name)
        , error_(error)
        , handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle_)
            error_ = QString::fromLocal8Bit(dlerror());
    }
    bool Loaded() const { return handle_ != nullptr; }
    bool Complete() const { return handle_ && complete_; }

    template <typename Function>
    void Find(Function& function, const char* symbol)
    {
        function = reinterpret_cast<std::remove_reference_t<Function>>(handle_ ? dlsym(handle_, symbol) : nullptr);
        if (!function && complete_ && handle_) {
            complete_ = false;
            error_ = QStringLiteral("%1 lacks %2").arg(QLatin1String(name_), QLatin1String(symbol));
        }
    }

private:
    const char* name_;
    QString& error_;
    void* handle_;
    bool complete_ = true;
};

} // namespace

std::unique_ptr<UpnpLibrary> UpnpLibrary::Load(QString& error)
{
    Loader loader(UpnpLibraryName, error);
    if (!loader.Loaded())
        return nullptr;
    auto library = std::make_unique<UpnpLibrary>();
    loader.Find(library->discoverDevices, "upnpDiscoverDevices");
    loader.Find(library->freeDevlist, "freeUPNPDevlist");
    loader.Find(library->getValidIgd, "UPNP_GetValidIGD");
    loader.Find(library->freeUrls, "FreeUPNPUrls");
    loader.Find(library->getExternalIpAddress, "UPNP_GetExternalIPAddress");
    loader.Find(library->addPortMapping, "UPNP_AddPortMapping");
    loader.Find(library->deletePortMapping, "UPNP_DeletePortMapping");
    return loader.Complete() ? std::move(library) : nullptr;
}

std::unique_ptr<NatPmpLibrary> NatPmpLibrary::Load(QString& error)
{
    Loader loader(NatPmpLibraryName, error);
    if (!loader.Loaded())
        return nullptr;
    auto library = std::make_unique<NatPmpLibrary>();
    loader.Find(library->init, "initnatpmp");
    loader.Find(library->close, "closenatpmp");
    loader.Find(library->sendPublicAddressRequest, "sendpublicaddressrequest");
    loader.Find(library->sendNewPortMappingRequest, "sendnewportmappingrequest");
    loader.Find(library->getRequestTimeout, "getnatpmprequesttimeout");
    loader.Find(library->readResponseOrRetry, "readnatpmpresponseorretry");
    return loader.Complete() ? std::move(library) : nullptr;
}

} // namespace vexmoor
