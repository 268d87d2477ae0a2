// Network reachability as the browser reports it.
#pragma once

#include "platform/services.h"

namespace zenvi::platform::web {

// What the page knows of the network at one moment.
struct BrowserNetwork {
    bool online = true;     // navigator.onLine
    bool cellular = false;  // navigator.connection.type is "cellular"
};

// Offline gives NotReachable, a cellular connection CarrierData, anything else LocalNetwork.
constexpr NetworkReachability reachabilityOf(BrowserNetwork network) {
    if (!network.online) return NetworkReachability::NotReachable;
    return network.cellular ? NetworkReachability::CarrierData : NetworkReachability::LocalNetwork;
}

// Asks the browser at every call. Browsers without navigator.connection (most desktops, Safari) never
// report cellular data, so they give LocalNetwork while online.
class WebReachability final : public Reachability {
  public:
    NetworkReachability current() const override;
};

}  // namespace zenvi::platform::web
