// The screen (size, orientation, rotation permissions) and the orthographic main camera.
#pragma once

#include "platform/math.h"

namespace zenvi::platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen in design-resolution pixels. Backends scale it to the window; the game only sees these.
class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    bool isLandscape() const { return width_ > height_; }

    ScreenOrientation orientation() const { return orientation_; }
    // Portrait and landscape requests swap the design size to match; automatic rotation keeps it.
    void setOrientation(ScreenOrientation orientation);

    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;

private:
    int width_ = 1080;
    int height_ = 1920;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

// Orthographic camera looking down +z at the picture plane. Screen points are pixels with the origin at
// the bottom left; the camera's position is the world point at the centre of the screen.
class Camera {
public:
    explicit Camera(const Screen& screen) : screen_(&screen) {}

    Vec3 position() const { return position_; }
    void setPosition(Vec3 position) { position_ = position; }
    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    // What the screen shows where nothing is drawn; opaque.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Texts are drawn up to this much larger than their font size, as far as their boxes allow.
    float textEnlargement = 1.0f;
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // Screen z is the distance in front of the camera, as for a camera ten units in front of the plane.
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;

private:
    const Screen* screen_;
    Vec3 position_{0.0f, 0.0f, -10.0f};
    float orthographicSize_ = 5.0f;
};

}  // namespace zenvi::platform
