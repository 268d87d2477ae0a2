// The orientation components: each lets the screen turn with the device within one pair of orientations.
#pragma once

#include <optional>
#include <string_view>

#include "platform/camera.h"
#include "platform/component.h"

namespace zenvi::menu {

// Which orientations a scene allows, and the one it snaps to first, if any.
struct OrientationRule {
    std::optional<platform::ScreenOrientation> forcedOnCreate;
    bool portrait = false;    // portrait and portrait upside down
    bool landscape = false;   // landscape left and landscape right
};

inline constexpr OrientationRule kLandscapeForced{platform::ScreenOrientation::LandscapeLeft, false, true};
inline constexpr OrientationRule kLandscapeFollowing{std::nullopt, false, true};
inline constexpr OrientationRule kPortraitForced{platform::ScreenOrientation::Portrait, true, false};
inline constexpr OrientationRule kPortraitFollowing{std::nullopt, true, false};

// Snaps the screen to the rule's forced orientation; nothing for a rule without one.
void forceOrientation(platform::Screen& screen, const OrientationRule& rule);
// Sets the four rotation permissions (portrait, upside down, landscape left, right), then automatic
// rotation, in that order, so the device never turns into an orientation the scene does not allow.
void allowRotations(platform::Screen& screen, const OrientationRule& rule);
// The screen of the engine that runs the component.
platform::Screen& screenOf(const platform::Component& component);

// One implementation for the four named components; D gives kClassName and kRule.
template <class D>
class OrientationSetter : public platform::ComponentOf<D> {
public:
    explicit OrientationSetter(platform::SceneObject& owner) : platform::ComponentOf<D>(owner) {}

protected:
    void onCreate() override { forceOrientation(screenOf(*this), D::kRule); }
    void onStart() override { allowRotations(screenOf(*this), D::kRule); }
};

// Snaps to landscape left, then turns between the two landscape orientations.
class Orientation final : public OrientationSetter<Orientation> {
public:
    static constexpr std::string_view kClassName = "Orientation";
    static constexpr OrientationRule kRule = kLandscapeForced;
    using OrientationSetter::OrientationSetter;
};

// Turns between the two landscape orientations.
class OrientationDisplayHoZ final : public OrientationSetter<OrientationDisplayHoZ> {
public:
    static constexpr std::string_view kClassName = "OrientationDisplayHoZ";
    static constexpr OrientationRule kRule = kLandscapeFollowing;
    using OrientationSetter::OrientationSetter;
};

// Snaps to portrait, then turns between the two portrait orientations.
class OrientationPort final : public OrientationSetter<OrientationPort> {
public:
    static constexpr std::string_view kClassName = "OrientationPort";
    static constexpr OrientationRule kRule = kPortraitForced;
    using OrientationSetter::OrientationSetter;
};

// Turns between the two portrait orientations.
class OrientationDisplay final : public OrientationSetter<OrientationDisplay> {
public:
    static constexpr std::string_view kClassName = "OrientationDisplay";
    static constexpr OrientationRule kRule = kPortraitFollowing;
    using OrientationSetter::OrientationSetter;
};

}  // namespace zenvi::menu
