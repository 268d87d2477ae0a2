// Network reachability on the desktop, from the interfaces the system lists.
#include "platform/desktop/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace zenvi::platform::desktop {
namespace {

// Each call reads the system's list afresh, turns its entries into plain flags, merges them by
// interface name and judges the result. Only the reading touches the system; merging and judging
// work on the values passed in, and nothing is kept between calls.
bool counts(const InterfaceInfo& interface) { return interface.up && !interface.loopback && interface.hasAddress; }

using InterfaceList = std::unique_ptr<ifaddrs, decltype(&freeifaddrs)>;

// An entry may carry no address at all; its null pointer becomes AF_UNSPEC, which counts as no
// address, as does any family other than IPv4 and IPv6.
InterfaceInfo infoOf(const ifaddrs& entry) {
    const auto flags = entry.ifa_flags;
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    // Up alone is only the administrative state; running says the link is there too.
    return InterfaceInfo{entry.ifa_name ? entry.ifa_name : "", (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0,
                         (flags & IFF_LOOPBACK) != 0, family == AF_INET || family == AF_INET6};
}

}  // namespace

bool isMobileDataInterface(std::string_view name) { return name.starts_with("ww"); }

NetworkReachability reachabilityOf(std::span<const InterfaceInfo> interfaces) {
    bool carrier = false;
    for (const InterfaceInfo& interface : interfaces) {
        if (!counts(interface)) continue;
        // One counting interface that is not mobile data settles the answer, whatever the order:
        // with wwan0 then eth0, the first only sets carrier and the second returns LocalNetwork.
        if (!isMobileDataInterface(interface.name)) return NetworkReachability::LocalNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::CarrierData : NetworkReachability::NotReachable;
}

std::vector<InterfaceInfo> mergedByName(std::span<const InterfaceInfo> entries) {
    std::vector<InterfaceInfo> merged;
    for (const InterfaceInfo& entry : entries) {
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const InterfaceInfo& known) { return known.name == entry.name; });
        if (same == merged.end()) {
            merged.push_back(entry);
            continue;
        }
        // If eth0 comes first without an IP address and then with an IPv4 one, the single merged
        // entry ends with hasAddress true.
        same->up = same->up || entry.up;
        same->loopback = same->loopback || entry.loopback;
        same->hasAddress = same->hasAddress || entry.hasAddress;
    }
    return merged;
}

NetworkReachability InterfaceReachability::current() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
    // Frees the system's list on every way out; the entries hold copies of the names, so none
    // points into it.
    const InterfaceList list(first, &freeifaddrs);
    std::vector<InterfaceInfo> entries;
    for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) entries.push_back(infoOf(*entry));
    return reachabilityOf(mergedByName(entries));
}

}  // namespace zenvi::platform::desktop
