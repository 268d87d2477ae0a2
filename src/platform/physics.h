// 2D physics of box colliders: trigger overlaps at every fixed step, point queries and taps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/box_geometry.h"
#include "platform/events.h"
#include "platform/object.h"

namespace zenvi::platform {

class BoxCollider2D;
class Camera;
class Input;
class Scene;
class SceneObject;

// The colliders that are switched on, in the order they were enabled. Colliders under a canvas live
// in screen pixels, all others in the world; only colliders of the same space ever overlap.
class Physics2D {
public:
    // One fixed step: each trigger reports every collider of another object that overlaps it with
    // positive area, to both objects' components. Pairs are found first and reported afterwards, by
    // trigger then by the other collider, each in enable order; a pair of two triggers is reported once.
    void step(Scene& scene);
    // A pointer that went down this frame taps the front-most collider under it: screen colliders of
    // canvases that accept the pointer first, then world colliders. Triggers are never tapped.
    void dispatchTaps(Scene& scene, const Input& input, const Camera& camera);
    // Taps what a pointer going down at the screen point would tap, for presses made by other means (keys),
    // so that both reach the same collider by the same rule. The tapped collider, or none.
    BoxCollider2D* tapAt(Scene& scene, Vec2 screenPoint, const Camera& camera);
    // The collider a press at the screen point reaches, by the same rule as a tap: none when a widget in
    // front takes the press. For components that handle presses themselves, so both agree on who is hit.
    BoxCollider2D* pressTarget(const Scene& scene, Vec2 screenPoint, const Camera& camera);

    // World colliders containing the point (edges included), nearest the camera (smallest z) first;
    // among equal z, the later in hierarchy order first. Clears and fills hits.
    void overlapPoint(Vec2 worldPoint, std::vector<BoxCollider2D*>& hits) const;
    std::vector<BoxCollider2D*> overlapPoint(Vec2 worldPoint) const;
    // Screen colliders containing the pixel, the highest canvas sorting order first, then the later in
    // hierarchy order first. Clears and fills hits.
    void overlapScreenPoint(Vec2 screenPoint, std::vector<BoxCollider2D*>& hits) const;
    std::vector<BoxCollider2D*> overlapScreenPoint(Vec2 screenPoint) const;

    // Colliders switched on, in enable order.
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_; }

private:
    friend class BoxCollider2D;

    // A collider's box as measured at the start of a step.
    struct Placed {
        Ref<BoxCollider2D> collider;  // checked again before each report, as handlers run in between
        const SceneObject* owner;
        OrientedBox box;
        Aabb bounds;
        bool inScreenSpace;
        bool isTrigger;
        bool alignedToAxes;
    };
    // Indices into placed_, so that sorting them gives the report order.
    struct TriggerPair {
        std::uint32_t trigger;
        std::uint32_t other;
        friend bool operator<(TriggerPair a, TriggerPair b) {
            return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
        }
    };

    void add(BoxCollider2D& collider);
    void remove(BoxCollider2D& collider);

    void measure();
    void sortByLeftEdge();
    void findTriggerPairs();
    void considerPair(std::uint32_t a, std::uint32_t b);
    void dispatchTriggerPairs();
    void collectHits(Vec2 point, bool screenSpace, std::vector<BoxCollider2D*>& hits) const;

    std::vector<BoxCollider2D*> colliders_;
    // Scratch kept between steps so that a steady step allocates nothing.
    std::vector<Placed> placed_;
    std::vector<std::uint32_t> byLeftEdge_;  // indices into placed_, kept from step to step: nearly sorted
    std::vector<TriggerPair> pairs_;
    std::vector<BoxCollider2D*> hits_;
    std::vector<RaycastResult> widgetHits_;
    bool dispatching_ = false;
};

}  // namespace zenvi::platform
