/*
 * Checks how singleton components are made, found, replaced and lost in a live scene. The kinds
 * follow opposite rules for duplicates: a SingletonComponent lives on the shared root and yields
 * to a newer copy, while a SingletonObjectComponent has an object of its own and the first one
 * stays. The root itself also keeps its first copy. Losers are checked a frame later through
 * Engine::Ref handles, which read as empty once their target is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/FoundationFixture.h"
#include "foundation/locator/ISingletonObjectComponent.h"
#include "foundation/locator/SingletonComponent.h"
#include "foundation/locator/SingletonObjectComponent.h"
#include "foundation/locator/SolvaneRootObject.h"

namespace {

using Engine::SceneObject;
using Solvane::Common::SolvaneRootObject;

class Manager : public Solvane::Common::SingletonComponent<Manager> {};

// The parent and the persistence are static because Instance() creates the component itself,
// leaving a test no object to configure beforehand. The overridden methods hand these values over
// when asked.
class Panel : public Solvane::Common::SingletonObjectComponent<Panel>,
              public Solvane::Common::ISingletonObjectComponent {
public:
    static inline SceneObject* parent = nullptr;
    static inline bool persistent = true;
    SceneObject* GetSingletonParent() override { return parent; }
    bool IsPersistentSingleton() override { return persistent; }
};

class Extra : public Engine::Component {};

class SingletonComponentTest : public FoundationTests::FoundationFixture {
protected:
    // The statics outlive a test, so without this reset a later test could be handed a parent
    // object that belongs to an earlier one.
    void SetUp() override {
        FoundationFixture::SetUp();
        Panel::parent = nullptr;
        Panel::persistent = true;
    }
};

TEST_F(SingletonComponentTest, FirstReadPutsTheComponentOnThePersistentRoot) {
    Engine::Ref<Manager> manager = Manager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager, Manager::Instance().Get());
    EXPECT_EQ(manager->GetSceneObject()->Name(), "SolvaneRootObject");
    EXPECT_TRUE(manager->GetSceneObject()->IsPersistent());
    // Manager has no object of its own: it shares the one that carries SolvaneRootObject, so
    // destroying that object would take both.
    EXPECT_EQ(manager->GetSceneObject(), SolvaneRootObject::Instance()->GetSceneObject());
}

TEST_F(SingletonComponentTest, NewerCopyWinsAndTheOlderComponentAloneIsDestroyed) {
    SceneObject* loaded = SceneObject::Create("LoadedWithScene");
    Engine::Ref<Manager> fromScene = loaded->AddComponent<Manager>();

    // The first read has not made one yet, so it adds a fresh copy to the root, which replaces the
    // copy that came with the scene.
    Engine::Ref<Manager> fresh = Manager::Instance();
    EXPECT_NE(fresh, fromScene.Get());
    Frames(1);
    EXPECT_FALSE(fromScene);
    EXPECT_TRUE(Engine::Ref<SceneObject>(loaded)) << "only the component goes, not its object";
    EXPECT_EQ(Manager::Instance(), fresh.Get());

    // The same rule holds for a copy added by hand, without Instance(): the latest arrival takes
    // over at once, and the older one is gone after the next frame.
    Engine::Ref<Manager> newer = SceneObject::Create("Later")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), newer.Get());
    Frames(1);
    EXPECT_FALSE(fresh);
}

TEST_F(SingletonComponentTest, InstanceReadsAsNoneOnceItsComponentIsDestroyed) {
    Engine::Ref<Manager> manager = Manager::Instance();
    Engine::Destroy(manager);
    Frames(1);
    // A destroyed instance is not made again by reading it: the read gives an empty reference, and
    // using that throws. Callers that may run after the destruction must test the reference first.
    EXPECT_FALSE(Manager::Instance());
    EXPECT_THROW(Manager::Instance()->GetSceneObject(), Engine::MissingReferenceError);
}

TEST_F(SingletonComponentTest, ObjectSingletonGetsItsOwnObjectUnderTheParentItAsksFor) {
    Panel::parent = SceneObject::Create("Canvas");
    Panel::persistent = false;
    Engine::Ref<Panel> panel = Panel::Instance();
    ASSERT_TRUE(panel);
    // The new object takes the name of the class, which is also the name that the next test uses
    // to have an existing object picked up.
    EXPECT_EQ(panel->GetSceneObject()->Name(), "Panel");
    EXPECT_EQ(panel->GetTransform()->Parent(), Panel::parent->GetTransform());
    EXPECT_FALSE(panel->GetSceneObject()->IsPersistent());
}

TEST_F(SingletonComponentTest, ObjectSingletonReusesAnObjectOfItsNameAndPersistsWhenAsked) {
    SceneObject* existing = SceneObject::Create("Panel");
    Engine::Ref<Panel> panel = Panel::Instance();
    EXPECT_EQ(panel->GetSceneObject(), existing);
    // The object was created as an ordinary one; it becomes persistent here because
    // Panel::persistent is true by default.
    EXPECT_TRUE(existing->IsPersistent());
}

TEST_F(SingletonComponentTest, OlderObjectSingletonWinsAndTheNewerObjectIsDestroyed) {
    Engine::Ref<Panel> first = Panel::Instance();
    // Unlike Manager, the first Panel stays and the newcomer loses, along with the whole object it
    // was added to.
    Engine::Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<Panel>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(Panel::Instance(), first.Get());
}

TEST_F(SingletonComponentTest, DuplicateRootOnABareObjectTakesTheWholeObject) {
    Engine::Ref<SolvaneRootObject> root = SolvaneRootObject::Instance();
    // The duplicate is the only thing added to this object, so nothing of use is left once it
    // goes, and the object is destroyed with it.
    Engine::Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->AddComponent<SolvaneRootObject>();
    Frames(1);
    EXPECT_FALSE(bare);
    EXPECT_EQ(SolvaneRootObject::Instance(), root.Get());
}

TEST_F(SingletonComponentTest, DuplicateRootBesideOtherThingsTakesOnlyItself) {
    SolvaneRootObject::Instance();

    // Another component or a child is enough to save the object. Both cases are set up before the
    // single frame, and there only the duplicate root components disappear.
    Engine::Ref<SceneObject> withComponent = SceneObject::Create("WithComponent");
    withComponent->AddComponent<Extra>();
    Engine::Ref<SolvaneRootObject> duplicateA = withComponent->AddComponent<SolvaneRootObject>();

    Engine::Ref<SceneObject> withChild = SceneObject::Create("WithChild");
    SceneObject::Create("Child", withChild->GetTransform());
    Engine::Ref<SolvaneRootObject> duplicateB = withChild->AddComponent<SolvaneRootObject>();

    Frames(1);
    EXPECT_TRUE(withComponent);
    EXPECT_TRUE(withChild);
    EXPECT_FALSE(duplicateA);
    EXPECT_FALSE(duplicateB);
}

// A scene that carries a root under another name, read while the scene is still being built (before
// that component's own creation step has run).
TEST_F(SingletonComponentTest, RootOnAnotherObjectIsRegisteredAndTheNamedObjectStillMade) {
    // The handles are declared outside the callback, which fills them by reference while the scene
    // is built, so they must still exist when the frames below run the load.
    Engine::Ref<SceneObject> elsewhere;
    Engine::Ref<SolvaneRootObject> placed;
    Engine::Ref<SolvaneRootObject> registered;
    Engine::SceneManager::Register("Boot", [&] {
        elsewhere = SceneObject::Create("Elsewhere");
        placed = elsewhere->AddComponent<SolvaneRootObject>();
        registered = SolvaneRootObject::Instance();
    });
    Engine::SceneManager::LoadSceneAsync("Boot");
    Frames(2);
    ASSERT_TRUE(placed);
    EXPECT_EQ(registered, placed.Get());
    EXPECT_EQ(SolvaneRootObject::Instance(), placed.Get());
    EXPECT_TRUE(elsewhere->IsPersistent());
    SceneObject* named = SceneObject::Find("SolvaneRootObject");
    // An object with the usual root name exists as well, but it carries no second root component:
    // the placed one stays the single instance.
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetComponent<SolvaneRootObject>(), nullptr);
}

TEST_F(SingletonComponentTest, RootCannotBeMadeOffTheMainThread) {
    std::string error;
    std::thread worker([&] {
        // The exception has to be caught inside the worker, since one that leaves a thread's
        // function ends the program through std::terminate.
        try {
            SolvaneRootObject::Instance();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    worker.join();
    EXPECT_EQ(error, "Do not touch SolvaneRootObject from other than Main Thread");
    // The refusal comes before anything is created, so no half-made root is left in the scene.
    EXPECT_EQ(SceneObject::Find("SolvaneRootObject"), nullptr);

    SolvaneRootObject::Instance();
    EXPECT_TRUE(SolvaneRootObject::IsInMainThread());
    // Starts as true so that the final check passes only if the worker really wrote false.
    bool workerIsMain = true;
    std::thread other([&] { workerIsMain = SolvaneRootObject::IsInMainThread(); });
    other.join();
    EXPECT_FALSE(workerIsMain);
}

}  // namespace
