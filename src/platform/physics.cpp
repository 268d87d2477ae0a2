// 2D physics world: the registry of switched-on colliders, trigger pairs per step, point queries and taps.
#include "platform/physics.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "platform/box_collider.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/lifecycle.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// Destruction was requested for the object or one above it; it takes no part any more.
bool goingAway(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent())
        if (o->isPendingDestroy()) return true;
    return false;
}

bool takesPart(const BoxCollider2D* collider) {
    return collider != nullptr && collider->isActiveAndEnabled() && !goingAway(collider->sceneObject());
}

std::size_t depthOf(const SceneObject* object) {
    std::size_t depth = 0;
    for (; object->parent() != nullptr; object = object->parent()) ++depth;
    return depth;
}

// Whether a comes after b when the hierarchy is walked parents first, in sibling order.
bool laterInHierarchy(const SceneObject& a, const SceneObject& b) {
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    std::size_t dx = depthOf(x);
    std::size_t dy = depthOf(y);
    const bool aIsDeeper = dx > dy;
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return aIsDeeper;  // one lies under the other, and children come after their parent
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->siblingIndex() > y->siblingIndex();
}

// Front-most first by the key (smaller first), ties to the later object in the hierarchy.
template <class Key>
bool inFront(const BoxCollider2D& a, const BoxCollider2D& b, Key key) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) return ka < kb;
    return &a.sceneObject() != &b.sceneObject() && laterInHierarchy(a.sceneObject(), b.sceneObject());
}

// Insertion sort: hits under one point are few, it keeps enable order among equals, and allocates nothing.
template <class Key>
void sortFrontFirst(std::vector<BoxCollider2D*>& hits, Key key) {
    for (std::size_t i = 1; i < hits.size(); ++i) {
        BoxCollider2D* moving = hits[i];
        std::size_t j = i;
        for (; j > 0 && inFront(*moving, *hits[j - 1], key); --j) hits[j] = hits[j - 1];
        hits[j] = moving;
    }
}

float worldDepth(const BoxCollider2D& c) { return c.transform().position().z; }

// Negated so that the higher canvas sorts first.
int screenDepth(const BoxCollider2D& c) {
    const Canvas* canvas = Canvas::enclosing(c.sceneObject());
    return canvas != nullptr ? -canvas->sortingOrder : 0;
}

}  // namespace

void Physics2D::add(BoxCollider2D& collider) {
    assert(std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end());
    colliders_.push_back(&collider);
}

void Physics2D::remove(BoxCollider2D& collider) { std::erase(colliders_, &collider); }

void Physics2D::step(Scene&) {
    // A handler stepping the world from inside its own reports is a programmer error.
    assert(!dispatching_);
    measure();
    findTriggerPairs();
    dispatchTriggerPairs();
}

void Physics2D::measure() {
    placed_.clear();
    for (BoxCollider2D* c : colliders_) {
        if (goingAway(c->sceneObject())) continue;
        const OrientedBox box = c->worldBox();
        placed_.push_back({Ref<BoxCollider2D>(c), &c->sceneObject(), box, bounds(box), c->inScreenSpace(), c->isTrigger,
                           box.alignedToAxes()});
    }
}

void Physics2D::sortByLeftEdge() {
    if (byLeftEdge_.size() != placed_.size()) {
        byLeftEdge_.resize(placed_.size());
        std::iota(byLeftEdge_.begin(), byLeftEdge_.end(), 0u);
    }
    // Insertion sort: boxes move little between steps, so this is close to one pass.
    for (std::size_t i = 1; i < byLeftEdge_.size(); ++i) {
        const std::uint32_t moving = byLeftEdge_[i];
        const float left = placed_[moving].bounds.minX;
        std::size_t j = i;
        for (; j > 0 && placed_[byLeftEdge_[j - 1]].bounds.minX > left; --j) byLeftEdge_[j] = byLeftEdge_[j - 1];
        byLeftEdge_[j] = moving;
    }
}

void Physics2D::findTriggerPairs() {
    pairs_.clear();
    sortByLeftEdge();
    // Sweep along x: only boxes whose left edge lies before another's right edge can overlap it.
    for (std::size_t i = 0; i < byLeftEdge_.size(); ++i) {
        const Aabb& a = placed_[byLeftEdge_[i]].bounds;
        for (std::size_t j = i + 1; j < byLeftEdge_.size(); ++j) {
            const Aabb& b = placed_[byLeftEdge_[j]].bounds;
            if (b.minX >= a.maxX) break;
            if (b.minY < a.maxY && a.minY < b.maxY) considerPair(byLeftEdge_[i], byLeftEdge_[j]);
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
}

void Physics2D::considerPair(std::uint32_t a, std::uint32_t b) {
    const Placed& pa = placed_[a];
    const Placed& pb = placed_[b];
    if (!pa.isTrigger && !pb.isTrigger) return;
    if (pa.owner == pb.owner || pa.inScreenSpace != pb.inScreenSpace) return;
    // The bounds overlap (the sweep saw to that). Upright and quarter-turned boxes are their own bounds; only other turns need the exact test.
    if (!(pa.alignedToAxes && pb.alignedToAxes) && !overlapWithArea(pa.box, pb.box)) return;
    // The trigger reports; of two triggers, the one enabled first.
    const bool aReports = pa.isTrigger && (!pb.isTrigger || a < b);
    pairs_.push_back(aReports ? TriggerPair{a, b} : TriggerPair{b, a});
}

void Physics2D::dispatchTriggerPairs() {
    dispatching_ = true;
    // Index loop: a handler may add components to the object.
    auto report = [](const BoxCollider2D& to, BoxCollider2D& about) {
        const SceneObject& receiver = to.sceneObject();
        const std::size_t count = receiver.components().size();
        for (std::size_t i = 0; i < count && i < receiver.components().size(); ++i)
            Lifecycle::triggerStay(*receiver.components()[i], about);
    };
    // Handlers may switch colliders off or destroy objects: each side checks the pair again first.
    for (const TriggerPair& pair : pairs_) {
        const Ref<BoxCollider2D>& trigger = placed_[pair.trigger].collider;
        const Ref<BoxCollider2D>& other = placed_[pair.other].collider;
        if (!takesPart(trigger.get()) || !takesPart(other.get())) continue;
        report(*trigger, *other);
        if (!takesPart(trigger.get()) || !takesPart(other.get())) continue;
        report(*other, *trigger);
    }
    dispatching_ = false;
}

void Physics2D::collectHits(Vec2 point, bool screenSpace, std::vector<BoxCollider2D*>& hits) const {
    hits.clear();
    for (BoxCollider2D* c : colliders_)
        if (c->inScreenSpace() == screenSpace && !goingAway(c->sceneObject()) && contains(c->worldBox(), point))
            hits.push_back(c);
}

void Physics2D::overlapPoint(Vec2 worldPoint, std::vector<BoxCollider2D*>& hits) const {
    collectHits(worldPoint, false, hits);
    sortFrontFirst(hits, worldDepth);
}

std::vector<BoxCollider2D*> Physics2D::overlapPoint(Vec2 worldPoint) const {
    std::vector<BoxCollider2D*> hits;
    overlapPoint(worldPoint, hits);
    return hits;
}

void Physics2D::overlapScreenPoint(Vec2 screenPoint, std::vector<BoxCollider2D*>& hits) const {
    collectHits(screenPoint, true, hits);
    sortFrontFirst(hits, screenDepth);
}

std::vector<BoxCollider2D*> Physics2D::overlapScreenPoint(Vec2 screenPoint) const {
    std::vector<BoxCollider2D*> hits;
    overlapScreenPoint(screenPoint, hits);
    return hits;
}

BoxCollider2D* Physics2D::pressTarget(const Scene& scene, Vec2 screenPoint, const Camera& camera) {
    // A canvas whose ray caster is off is locked: its colliders neither take the tap nor block it.
    overlapScreenPoint(screenPoint, hits_);
    for (BoxCollider2D* c : hits_)
        if (!c->isTrigger && PointerRayCaster::acceptsPointer(c->sceneObject())) return c;
    // A widget over the world (a button, a panel) takes the press: nothing behind it is tapped.
    scene.engine().events().raycastAll(scene, screenPoint, widgetHits_);
    if (!widgetHits_.empty()) return nullptr;
    const Vec3 world = camera.screenToWorld({screenPoint.x, screenPoint.y, 0.0f});
    overlapPoint({world.x, world.y}, hits_);
    for (BoxCollider2D* c : hits_)
        if (!c->isTrigger) return c;
    return nullptr;
}

void Physics2D::dispatchTaps(Scene& scene, const Input& input, const Camera& camera) {
    if (input.pointerDownThisFrame()) tapAt(scene, input.pointerPosition(), camera);
}

BoxCollider2D* Physics2D::tapAt(Scene& scene, Vec2 screenPoint, const Camera& camera) {
    BoxCollider2D* const target = pressTarget(scene, screenPoint, camera);
    if (target == nullptr) return nullptr;
    // Index loop: a tap handler may add components to the object.
    const SceneObject& tapped = target->sceneObject();
    const std::size_t count = tapped.components().size();
    for (std::size_t i = 0; i < count && i < tapped.components().size(); ++i)
        Lifecycle::tap(*tapped.components()[i]);
    return target;
}

}  // namespace zenvi::platform
