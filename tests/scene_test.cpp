// Scene objects: hierarchy, world transforms, sibling order, finding by name, templates and references.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Quat;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Vec3;

// A component that names another object, as scene fields do.
class Pointer final : public platform::ComponentOf<Pointer> {
public:
    static constexpr std::string_view kClassName = "Pointer";
    using ComponentOf::ComponentOf;
    Ref<SceneObject> target;
    // The template test sets 0.25, so a copy that merely kept this default would be noticed.
    float volume = 0.5f;
    void visitFields(platform::FieldVisitor& v) override {
        v.field("target", target);
        v.field("volume", volume);
    }
};

struct SceneTest : ::testing::Test {
    // Declared before the engine and so destroyed after it: probes that the engine still holds can
    // use the journal until they are gone.
    Journal journal;
    Engine engine;
    Scene& scene() { return engine.scene(); }
    void SetUp() override {
        // An empty builder, so each test starts with a scene that holds nothing but its own
        // objects.
        engine.sceneRegistry().add("s", [](Scene&) {});
        engine.loadSceneNow("s");
    }
};

TEST_F(SceneTest, WorldTransformComposesThroughParents) {
    SceneObject& parent = scene().createObject("parent");
    SceneObject& child = scene().createObject("child", &parent);
    parent.transform().setLocalPosition({10, 20, 0});
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 0, 0});
    // The child's offset is scaled and then moved by the parent: 10 + 2 * 1 = 12, and y stays 20.
    EXPECT_EQ(child.transform().position(), (Vec3{12, 20, 0}));

    // The scaled offset (2, 0) now turns to (0, 2), which puts the child at (10, 22). Rotation
    // rounds, hence the tolerance.
    parent.transform().setLocalRotation(platform::quarterTurn());
    const Vec3 turned = child.transform().position();
    EXPECT_NEAR(turned.x, 10.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 22.0f, 1e-5f);
    // Takes a world position, so the parent's transform has to be undone: (5, 5) less (10, 20) is
    // (-5, -15), turned back (-15, 5), and halved by the scale (-7.5, 2.5).
    child.transform().setPosition({5, 5, 0});
    EXPECT_NEAR(child.transform().position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(child.transform().position().y, 5.0f, 1e-5f);
}

TEST_F(SceneTest, AnUnrotatedParentLeavesTheChildOrientationBitExact) {
    SceneObject& parent = scene().createObject("parent");
    SceneObject& tile = scene().createObject("tile", &parent);
    Quat q;
    // Repeated products can leave rounding in the quaternion. Passing through an unrotated parent
    // must keep exactly those bits, so the check below has no tolerance.
    for (int i = 0; i < 3; ++i) q = q * platform::quarterTurn();
    tile.transform().setLocalRotation(q);
    EXPECT_EQ(tile.transform().rotation(), q);
}

TEST_F(SceneTest, SiblingOrderAndPaths) {
    SceneObject& grid = scene().createObject("grid");
    SceneObject& a = scene().createObject("a", &grid);
    SceneObject& b = scene().createObject("b", &grid);
    a.setAsLastSibling();
    // Moving "a" to the end shifts "b" from index 1 to 0.
    EXPECT_EQ(grid.child(0), &b);
    EXPECT_EQ(grid.child(1), &a);
    EXPECT_EQ(a.siblingIndex(), 1u);
    EXPECT_EQ(a.path(), "grid/a");
}

TEST_F(SceneTest, FindSeesActiveObjectsInHierarchyOrder) {
    SceneObject& first = scene().createObject("SoundManager");
    scene().createObject("SoundManager");
    EXPECT_EQ(scene().find("SoundManager"), &first);
    first.setActive(false);
    // Once the first object is inactive, the search must not return it, although it still comes
    // first in the hierarchy.
    EXPECT_NE(scene().find("SoundManager"), &first);
    EXPECT_EQ(scene().find("soundmanager"), nullptr);
}

TEST_F(SceneTest, TemplateCopiesHaveTheirOwnComponentsAndInnerReferences) {
    SceneObject& sfx = scene().createTemplate("sfx");
    // Made with createObject, but as a child of the template it belongs to it, so the probe added
    // to it below must stay silent too.
    SceneObject& inner = scene().createObject("inner", &sfx);
    SceneObject& outside = scene().createObject("outside");
    auto& toInner = sfx.addComponent<Pointer>();
    toInner.target = &inner;
    toInner.volume = 0.25f;
    inner.addComponent<Pointer>().target = &outside;
    inner.addComponent<Probe>(journal, "probe");
    EXPECT_TRUE(journal.empty()) << "a template never runs";
    EXPECT_EQ(scene().find("sfx"), nullptr);

    SceneObject& copy = scene().instantiate(sfx);
    // The journal was empty until now, so these two entries come from the copy alone: created and
    // then enabled within instantiate, before any frame is stepped.
    EXPECT_THAT(journal, ::testing::ElementsAre("probe.create", "probe.enable"));
    EXPECT_FALSE(copy.isTemplate());
    const Pointer* copied = copy.getComponent<Pointer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &toInner);
    EXPECT_EQ(copied->volume, 0.25f);
    // The template's reference led to its own child, so the copy's must lead to the copy's child.
    EXPECT_EQ(copied->target.get(), copy.child(0)) << "references inside the copy point into the copy";
    EXPECT_EQ(copy.child(0)->getComponent<Pointer>()->target.get(), &outside) << "outside references stay";
}

TEST_F(SceneTest, ReferencesToDestroyedObjectsResolveToNothing) {
    SceneObject& gone = scene().createObject("gone");
    Ref<SceneObject> ref(gone);
    const auto before = engine.objects().liveCount();
    gone.destroy();
    // Destroying only marks the object; it still resolves until the step below removes it.
    EXPECT_TRUE(ref);
    engine.step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.objects().liveCount(), before - 1);
    SceneObject& next = scene().createObject("next");  // may take the freed slot
    // Even if the new object reuses the slot, the old reference must not resolve to it.
    EXPECT_NE(ref.get(), &next);
}

}  // namespace
}  // namespace zenvi::testing
