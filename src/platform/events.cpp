// Widget event system.
#include "platform/events.h"

namespace zenvi::platform {

void EventSystem::process(Scene&, const Input&) {}

}  // namespace zenvi::platform
