// An engine whose outside services are the given ones (usually FakeServices' fakes).
#pragma once

#include <utility>

#include "platform/engine.h"
#include "platform/services.h"

namespace zenvi::testing {

inline platform::EngineSetup withServices(platform::Services services) {
    platform::EngineSetup setup;
    setup.services = std::move(services);
    return setup;
}

}  // namespace zenvi::testing
