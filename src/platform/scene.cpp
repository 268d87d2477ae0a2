// Scenes: creating, copying and finding objects; the registry of scene builders.
#include "platform/scene.h"

#include <unordered_map>

#include "platform/engine.h"
#include "platform/lifecycle.h"

namespace zenvi::platform {

// Builds and searches the object trees a scene owns. Every object sits in one owning list: its
// parent's children, the scene's roots or its templates. Copying builds the whole tree first, then
// redirects its references, and only then lets Lifecycle see it. Searches and visits walk the
// roots depth first, so templates are not met. The registry at the end is separate: it turns a
// scene name into a builder function, trying exact names before families.
Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Routines go before the objects, so whatever a suspended routine still holds is released
    // while the objects exist.
    routines_.clear();
    startedRoutines_.clear();
    roots_.clear();
    templates_.clear();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created.parent_ = parent;
    // Anything made under a template is a template too, so the next line leaves it inactive
    // whatever its own flag says.
    created.isTemplate_ = parent && parent->isTemplate_;
    created.updateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return created;
}

SceneObject& Scene::createTemplate(std::string name) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created.isTemplate_ = true;
    // Only the hierarchy flag is cleared: activeSelf_ stays true, so a copy of this template can
    // come up active.
    created.activeInHierarchy_ = false;
    templates_.push_back(std::move(object));
    return created;
}

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// Points references that name something inside the copied tree at the corresponding copy.
class RemapRefs final : public RefVisitor {
public:
    explicit RemapRefs(const CopyMap& copies) : copies_(copies) {}
    using RefVisitor::field;
    void field(std::string_view, RefBase& ref) override {
        const auto it = copies_.find(ref.object());
        // References to objects outside the copied tree are not in the map and stay as they were,
        // shared with the source.
        if (it != copies_.end()) ref.rebind(it->second);
    }

private:
    const CopyMap& copies_;
};

}  // namespace

SceneObject& Scene::instantiate(const SceneObject& source, SceneObject* parent) {
    CopyMap copies;
    std::vector<Component*> copiedComponents;
    // Copies the tree without running any lifecycle; the copy is wired up and activated as a whole.
    auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* copyParent) -> std::unique_ptr<SceneObject> {
        auto copy = std::make_unique<SceneObject>(*this, from.name());
        // isTemplate_ is deliberately left out of the copied state, so a copy of a template can
        // run.
        copy->tag_ = from.tag_;
        copy->activeSelf_ = from.activeSelf_;
        copy->parent_ = copyParent;
        copy->transform_.copyLocalFrom(from.transform_);
        copies[&from] = copy.get();
        for (const auto& component : from.components_) {
            if (component->isDestroyed()) continue;
            auto c = component->clone(*copy);
            copies[component.get()] = c.get();
            copiedComponents.push_back(c.get());
            // Pushed straight into the list instead of through attach(), which would report the
            // component to Lifecycle while the tree is half built.
            copy->components_.push_back(std::move(c));
        }
        for (const auto& child : from.children_) copy->children_.push_back(self(self, *child, copy.get()));
        return copy;
    };
    std::unique_ptr<SceneObject> root = copyTree(copyTree, source, parent);
    RemapRefs remap(copies);
    // Needs the finished map: a component may refer to a sibling that was copied after it.
    for (Component* c : copiedComponents) c->visitFields(remap);

    // The copy joins its parent only now, so an object copied under itself does not meet its own
    // copy during the walk.
    SceneObject& placed = *root;
    (parent ? parent->children_ : roots_).push_back(std::move(root));
    placed.updateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    if (!loading_ && placed.activeInHierarchy()) Lifecycle::activateTree(placed);
    return placed;
}

namespace {

SceneObject* findIn(std::span<const std::unique_ptr<SceneObject>> objects, std::string_view name, bool activeOnly) {
    for (const auto& object : objects) {
        // Skipping the whole subtree loses nothing, because no object below an inactive one is
        // active in the hierarchy.
        if (activeOnly && !object->activeInHierarchy()) continue;
        if (object->name() == name) return object.get();
        if (SceneObject* found = findIn(object->children(), name, activeOnly)) return found;
    }
    return nullptr;
}

void visitTree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    // Index loop: a visit may add children.
    for (std::size_t i = 0; i < object.children().size(); ++i) visitTree(*object.children()[i], visit);
}

}  // namespace

SceneObject* Scene::find(std::string_view name) const { return findIn(roots_, name, true); }

SceneObject* Scene::findIncludingInactive(std::string_view name) const { return findIn(roots_, name, false); }

void Scene::forEachObject(const std::function<void(SceneObject&)>& visit) const {
    // The size is read again on each pass, so roots added by a visit are visited too.
    for (std::size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], visit);
}

// Adding a name again replaces its earlier builder.
void SceneRegistry::add(std::string name, Builder builder) { named_[std::move(name)] = std::move(builder); }

void SceneRegistry::addFamily(std::function<Builder(std::string_view)> matcher) {
    families_.push_back(std::move(matcher));
}

SceneRegistry::Builder SceneRegistry::find(std::string_view name) const {
    if (const auto it = named_.find(name); it != named_.end()) return it->second;
    // Families are asked in the order they were added, and the first one to give a non-empty
    // builder wins.
    for (const auto& family : families_)
        if (Builder builder = family(name)) return builder;
    return {};
}

// The names come out sorted, as the map keeps them; families are absent because a matcher cannot
// list its names.
std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : named_) out.push_back(name);
    return out;
}

}  // namespace zenvi::platform
