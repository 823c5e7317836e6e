#pragma once
// The functions of the two libraries that ask a home router to forward a port: Debian's
// libminiupnpc17 (UPnP IGD) and libnatpmp1 (NAT-PMP). Loaded when a host first opens a duel to
// the internet rather than linked: a game that never does so never loads them, and a system
// without one of them still asks the router through the other.
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>

#include <QString>
#include <memory>

namespace vexmoor {

struct UpnpLibrary {
    // nullptr with the reason in error when the library cannot be loaded.
    static std::unique_ptr<UpnpLibrary> Load(QString& error);

    decltype(&::upnpDiscoverDevices) discoverDevices;
    decltype(&::freeUPNPDevlist) freeDevlist;
    decltype(&::UPNP_GetValidIGD) getValidIgd;
    decltype(&::FreeUPNPUrls) freeUrls;
    decltype(&::UPNP_GetExternalIPAddress) getExternalIpAddress;
    decltype(&::UPNP_AddPortMapping) addPortMapping;
    decltype(&::UPNP_DeletePortMapping) deletePortMapping;
};

struct NatPmpLibrary {
    static std::unique_ptr<NatPmpLibrary> Load(QString& error);

    decltype(&::initnatpmp) init;
    decltype(&::closenatpmp) close;
    decltype(&::sendpublicaddressrequest) sendPublicAddressRequest;
    decltype(&::sendnewportmappingrequest) sendNewPortMappingRequest;
    decltype(&::getnatpmprequesttimeout) getRequestTimeout;
    decltype(&::readnatpmpresponseorretry) readResponseOrRetry;
};

} // namespace vexmoor
