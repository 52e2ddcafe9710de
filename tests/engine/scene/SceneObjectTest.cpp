/*
 * Checks how objects, components and transforms behave, mostly by comparing what Recorder
 * components wrote to a shared journal. Creation, enabling and disabling run inside the call that
 * causes them, while start and the updates need a frame, and destruction waits for the end of one;
 * so the tests step frames at the points where they want those effects. Searches by type are
 * compared with a plain walk of the scene, and transforms with positions worked out by hand.
 */
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using ::testing::ElementsAre;

std::vector<std::string> journal;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}

protected:
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnUpdate() override { note("update"); }
    void OnLateUpdate() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

private:
    void note(const char* step) { journal.push_back(id_ + ":" + step); }
    std::string id_;
};

// Not a component itself, so a search for it has to match by interface. The virtual destructor
// makes it polymorphic, which the dynamic_cast back to Component needs.
class IMarker {
public:
    virtual ~IMarker() = default;
};

class Marked : public Engine::Component, public IMarker {};

class SceneObjectTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

TEST_F(SceneObjectTest, LifecycleStepsComeInOrderOverThreeFrames) {
    SceneObject* object = SceneObject::Create("host");
    object->AddComponent<Recorder>();
    EXPECT_THAT(journal, ElementsAre("r:create", "r:enable")) << "creation runs inside AddComponent";

    Frames(3);
    // Two entries come from creation, one start from the first frame, then an update and a late
    // update for each of the three frames: 9 in all.
    EXPECT_THAT(journal, ElementsAre("r:create", "r:enable", "r:start", "r:update", "r:late", "r:update",
                                     "r:late", "r:update", "r:late"));
}

TEST_F(SceneObjectTest, DestructionHappensAtTheEndOfTheFrameAndHandlesReadNone) {
    SceneObject* object = SceneObject::Create("host");
    Ref<Recorder> component = object->AddComponent<Recorder>();
    Ref<SceneObject> objectRef = object;
    Frames(1);
    journal.clear();

    // Destroying only marks the component: it still gets its update and late update in the coming
    // frame, and is disabled and destroyed after them.
    Engine::Destroy(component);
    EXPECT_TRUE(component) << "still there until the frame ends";
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("r:update", "r:late", "r:disable", "r:destroy"));
    EXPECT_FALSE(component);
    EXPECT_TRUE(objectRef);
    EXPECT_THROW(component->Enabled(), Engine::MissingReferenceError);

    Engine::Destroy(objectRef);
    Engine::Destroy(objectRef);  // a second request is ignored
    Frames(1);
    EXPECT_FALSE(objectRef);
    Engine::Destroy(objectRef);  // destroying a destroyed object is a no-op
    Frames(1);
}

TEST_F(SceneObjectTest, DestroyingAnObjectTakesItsChildren) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent->GetTransform());
    child->AddComponent<Recorder>("child");
    // After the frame the raw child pointer dangles, so the check needs a handle, which reads as
    // none once the object is gone.
    Ref<SceneObject> childRef = child;
    Engine::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal, ::testing::Contains("child:destroy"));
    EXPECT_EQ(SceneObject::Find("parent", true), nullptr);
}

TEST_F(SceneObjectTest, ActivationDrivesEnableAndDeferredCreation) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("child", parent->GetTransform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty()) << "an inactive object's component is created when it first becomes active";
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("r:create", "r:enable"));
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("r:create", "r:enable", "r:disable"));
    // The object was inactive again before a frame ran, so the journal has no start either.
    Frames(1);
    EXPECT_EQ(journal.size(), 3u) << "no per-frame step while inactive";

    parent->SetActive(true);
    // Enable and disable are both noted before the frame, and a disabled component gets neither
    // start nor update in it.
    child->GetComponent<Recorder>()->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("r:create", "r:enable", "r:disable", "r:enable", "r:disable"));
}

TEST_F(SceneObjectTest, ComponentsInChildrenComeInHierarchyOrderIncludingInactiveOnRequest) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root->GetTransform());
    SceneObject* a1 = SceneObject::Create("a1", a->GetTransform());
    SceneObject* b = SceneObject::Create("b", root->GetTransform());
    // Components are added in the order root, b, a1, while the tree reads root, a, a1, b; an
    // answer in order of adding would fail.
    root->AddComponent<Marked>();
    b->AddComponent<Marked>();
    a1->AddComponent<Marked>();
    a->SetActive(false);

    auto owners = [](const std::vector<IMarker*>& found) {
        std::vector<std::string> names;
        for (IMarker* m : found) {
            names.push_back(dynamic_cast<Engine::Component*>(m)->Name());
        }
        return names;
    };
    EXPECT_THAT(owners(root->GetComponentsInChildren<IMarker>(true)), ElementsAre("root", "a1", "b"));
    EXPECT_THAT(owners(root->GetComponentsInChildren<IMarker>(false)), ElementsAre("root", "b"));
    // The search upwards begins at a1 itself, so its own component is found before the one on
    // root, even in an inactive branch.
    EXPECT_EQ(a1->GetComponentInParent<IMarker>(), dynamic_cast<IMarker*>(a1->GetComponent<Marked>()));
}

TEST_F(SceneObjectTest, FindByNameAndTypeWithActiveOnlyVariant) {
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->AddComponent<Marked>();
    hidden->SetActive(false);
    EXPECT_EQ(SceneObject::Find("hidden"), nullptr);
    EXPECT_EQ(SceneObject::Find("hidden", true), hidden);
    EXPECT_EQ(SceneObject::FindComponentOfType<IMarker>(), nullptr);
    EXPECT_NE(SceneObject::FindComponentOfType<IMarker>(true), nullptr);

    SceneObject* shown = SceneObject::Create("shown");
    shown->AddComponent<Marked>();
    EXPECT_EQ(SceneObject::FindComponentsOfType<Marked>().size(), 1u);
    EXPECT_EQ(SceneObject::FindComponentsOfType<Marked>(true).size(), 2u);
}

// The search by type as a walk of the whole scene finds it: every loaded object in hierarchy order, each
// one's components in the order they were added.
template <class T>
std::vector<T*> walkedFind(bool includeInactive) {
    std::vector<T*> found;
    for (SceneObject* object : SceneObject::AllLoaded(includeInactive)) {
        for (T* component : object->GetComponents<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

class OtherMarked : public Engine::Component, public IMarker {};

// After each change of the tree the search by type still finds what a walk of the scene finds, in its
// order, for a base of several types and for one type, active only and all.
TEST_F(SceneObjectTest, SearchByTypeFollowsEveryChangeOfTheTreeInHierarchyOrder) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* a1 = SceneObject::Create("a1", a->GetTransform());
    SceneObject* a2 = SceneObject::Create("a2", a->GetTransform());
    // Compares pointers, order included, for active only and for all. The single search must give
    // the first of the list, or null when it is empty.
    const auto same = [](const std::string& after) {
        for (bool inactive : {false, true}) {
            EXPECT_EQ(SceneObject::FindComponentsOfType<IMarker>(inactive), walkedFind<IMarker>(inactive)) << after;
            EXPECT_EQ(SceneObject::FindComponentsOfType<Marked>(inactive), walkedFind<Marked>(inactive)) << after;
            const std::vector<IMarker*> walked = walkedFind<IMarker>(inactive);
            EXPECT_EQ(SceneObject::FindComponentOfType<IMarker>(inactive), walked.empty() ? nullptr : walked.front())
                << after;
        }
    };
    same("nothing of the type yet");
    // b gets its component first but stands after a in the tree, so a2's must still be listed
    // before it.
    b->AddComponent<Marked>();
    a2->AddComponent<OtherMarked>();
    same("a type first met after its base was asked for");
    a1->AddComponent<Marked>();
    a1->AddComponent<OtherMarked>();
    same("two components on one object");
    // Puts b between the two siblings: the order becomes a1's two components, then b's, then a2's.
    b->GetTransform()->SetParent(a1->GetTransform());
    same("an object moved under another");
    a2->GetTransform()->SetSiblingIndex(0);
    same("a sibling moved to the front");
    // This hides b as well, since it now sits under a1; the active-only search is left with a2's
    // component.
    a1->SetActive(false);
    same("a branch made inactive");
    a->GetTransform()->SetAsLastSibling();
    same("a top-level object moved last");
    Engine::Destroy(a1->GetComponent<Marked>());
    same("a component marked for destruction stays until the frame ends");
    Frames(1);
    same("a destroyed component");
    Engine::Destroy(a2);
    Frames(1);
    same("a destroyed object");
    // Takes a1 and b along; with a2 gone before, the raw pointers made at the top must not be used
    // after this frame.
    Engine::Destroy(a);
    Frames(1);
    same("every object of the type gone");
    SceneObject::Create("c")->AddComponent<Marked>();
    same("a type's components back after all had gone");
    // OtherMarked had until now been found only through IMarker. Asking for it while it has none
    // must not fix an empty answer for later.
    EXPECT_EQ(SceneObject::FindComponentOfType<OtherMarked>(true), nullptr) << "a type first asked for when it has none";
    OtherMarked* later = SceneObject::Create("d")->AddComponent<OtherMarked>();
    EXPECT_EQ(SceneObject::FindComponentOfType<OtherMarked>(true), later);
    same("a type back that was first asked for when it had none");
}

TEST_F(SceneObjectTest, TemplatesRunCreationStepsAfterTheWholeTreeExists) {
    // AddComponent would normally run creation at once on an active object. Inside a template it
    // waits until the builder returns, so "built" comes first and a component can find the whole
    // tree in its creation step. Then each component is created and enabled before the next one.
    Engine::Template popup("Popup", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        SceneObject* child = SceneObject::Create("Button", root.GetTransform());
        child->AddComponent<Recorder>("button");
        journal.push_back("built");
    });
    SceneObject* parent = SceneObject::Create("Canvas");
    SceneObject* instance = popup.Instantiate(parent->GetTransform());
    EXPECT_THAT(journal, ElementsAre("built", "root:create", "root:enable", "button:create", "button:enable"));
    EXPECT_EQ(instance->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(instance->GetTransform()->Find("Button")->Name(), "Button");
}

TEST_F(SceneObjectTest, TransformTreeKeepsWorldPositionWhenAsked) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetLocalPosition({14, 4, 0});

    // The world position is kept by default, so the local one becomes (14 - 10) / 2 = 2 and (4 -
    // 0) / 2 = 2.
    child->GetTransform()->SetParent(parent->GetTransform());
    Engine::Vec3 local = child->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 2.0f);
    EXPECT_FLOAT_EQ(local.y, 2.0f);
    EXPECT_FLOAT_EQ(child->GetTransform()->Position().x, 14.0f);

    // With false the local position is kept instead, so as a root its world x is the local 2.
    child->GetTransform()->SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(child->GetTransform()->Position().x, 2.0f);

    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    SceneObject* rotated = SceneObject::Create("rotated", parent->GetTransform());
    // Scale, turn, then move: (1, 0, 0) becomes (2, 0, 0), a quarter turn about Z gives (0, 2, 0),
    // and the parent's position makes it (10, 2, 0).
    rotated->GetTransform()->SetLocalPosition({1, 0, 0});
    Engine::Vec3 world = rotated->GetTransform()->Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-4);
    EXPECT_NEAR(world.y, 2.0f, 1e-4);

    child->GetTransform()->SetParent(child->GetTransform());  // refused: an object cannot hold itself
    EXPECT_EQ(child->GetTransform()->Parent(), nullptr);
}

TEST_F(SceneObjectTest, ExceptionsInStepsAreContained) {
    struct Throwing : Engine::Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    SceneObject* object = SceneObject::Create("host");
    // Added before the Recorder, so an exception that got out of this update could stop the
    // Recorder's; both frames must still note one.
    object->AddComponent<Throwing>();
    object->AddComponent<Recorder>();
    Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:update"), 2);
}

}  // namespace
