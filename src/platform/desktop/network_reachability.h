// Network reachability on the desktop, from the interfaces the system lists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace zenvi::platform::desktop {

// What reachability needs to know of one network interface.
struct InterfaceInfo {
    std::string name;
    bool up = false;          // switched on and with a link (carrier)
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
    friend bool operator==(const InterfaceInfo&, const InterfaceInfo&) = default;
};

// True for the names mobile-data modems get ("wwan0", "wwp0s20u4").
bool isMobileDataInterface(std::string_view name);

// Interfaces that are up, not loopback and have an address count: any of them that is not mobile data
// gives LocalNetwork, else a mobile-data one gives CarrierData, else NotReachable.
NetworkReachability reachabilityOf(std::span<const InterfaceInfo> interfaces);

// One entry per name, in the order names first appear, each flag set when any entry of that name has it:
// the system lists an interface once per address.
std::vector<InterfaceInfo> mergedByName(std::span<const InterfaceInfo> entries);

// Reachability from the system's list of interfaces (getifaddrs) at each call; NotReachable when the
// list cannot be read.
class InterfaceReachability final : public Reachability {
public:
    NetworkReachability current() const override;
};

}  // namespace zenvi::platform::desktop
