/*
 * Fills two tables of function pointers from shared libraries opened by name while the program
 * runs. Both Load functions take the same path: open the library, look up the functions one by
 * one, and give the table out only when the loader reports itself complete. A caller therefore
 * tests one pointer, the table's own, before using its members.
 */
#include "net/portmaplibrary.h"

#include "net/libraryloader.h"

namespace vexmoor {

namespace {

// The sonames of Debian's libminiupnpc17 and libnatpmp1.
constexpr char UpnpLibraryName[] = "libminiupnpc.so.17";
constexpr char NatPmpLibraryName[] = "libnatpmp.so.1";

} // namespace

std::unique_ptr<UpnpLibrary> UpnpLibrary::Load(QString& error)
{
    LibraryLoader loader(UpnpLibraryName, error);
    if (!loader.Loaded())
        return nullptr;
    // make_unique value-initialises the struct, so its pointers are null until Find sets them.
    auto library = std::make_unique<UpnpLibrary>();
    // The member's type comes from the library's header but the function is found by this string,
    // so the compiler cannot notice a name paired with the wrong member.
    loader.Find(library->discoverDevices, "upnpDiscoverDevices");
    loader.Find(library->freeDevlist, "freeUPNPDevlist");
    loader.Find(library->getValidIgd, "UPNP_GetValidIGD");
    loader.Find(library->freeUrls, "FreeUPNPUrls");
    loader.Find(library->getExternalIpAddress, "UPNP_GetExternalIPAddress");
    loader.Find(library->addPortMapping, "UPNP_AddPortMapping");
    loader.Find(library->deletePortMapping, "UPNP_DeletePortMapping");
    // The move must be written out: a local inside a conditional expression is not moved
    // implicitly, and a unique_ptr cannot be copied.
    return loader.Complete() ? std::move(library) : nullptr;
}

std::unique_ptr<NatPmpLibrary> NatPmpLibrary::Load(QString& error)
{
    LibraryLoader loader(NatPmpLibraryName, error);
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
