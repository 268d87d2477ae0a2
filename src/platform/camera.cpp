// Screen orientation requests and the camera's conversions between world and screen points.
#include "platform/camera.h"

#include <utility>

namespace zenvi::platform {

void Screen::setOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    const bool wantLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    const bool wantPortrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    // Swapping only on a mismatch makes repeated requests harmless: 1080x1920 asked for
    // LandscapeLeft becomes 1920x1080, and LandscapeRight then keeps it. AutoRotation sets neither
    // flag.
    if ((wantLandscape && !isLandscape()) || (wantPortrait && isLandscape())) std::swap(width_, height_);
}

float Camera::pixelsPerUnit() const {
    // The view is twice orthographicSize_ units high, so 1920 pixels at size 5 give 192 per unit.
    // Width plays no part, and a size of zero would divide by zero.
    return static_cast<float>(screen_->height()) / (2.0f * orthographicSize_);
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const float ppu = pixelsPerUnit();
    return {(world.x - position_.x) * ppu + static_cast<float>(screen_->width()) * 0.5f,
            (world.y - position_.y) * ppu + static_cast<float>(screen_->height()) * 0.5f, world.z - position_.z};
}

// Undoes worldToScreen in reverse order; with the camera at z -10, screen z 10 lands on world z 0.
Vec3 Camera::screenToWorld(Vec3 screen) const {
    const float ppu = pixelsPerUnit();
    return {(screen.x - static_cast<float>(screen_->width()) * 0.5f) / ppu + position_.x,
            (screen.y - static_cast<float>(screen_->height()) * 0.5f) / ppu + position_.y, screen.z + position_.z};
}

}  // namespace zenvi::platform
