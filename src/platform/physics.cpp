// 2D physics world.
#include "platform/physics.h"

namespace zenvi::platform {

void Physics2D::step(Scene&) {}
void Physics2D::dispatchTaps(Scene&, const Input&, const Camera&) {}

}  // namespace zenvi::platform
