/*
 * Loads small registered scenes by stepping frames and checks which objects are gone, which stay
 * and what a listener hears. Components write to one shared journal as they are created, so the
 * order of building can be compared as a list. A load's result is read after at least one frame,
 * except for an unknown name, which is answered at once. The last test checks the resource
 * registry, which it fills and empties itself because it has no fixture.
 */
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneManager;
using Engine::SceneObject;

// Shared by the tests here and written by Noting and by the start-up hook; SetUp empties it, so a
// list compared in a test holds that test's steps alone.
std::vector<std::string> sceneJournal;

struct Noting : Engine::Component {
    std::string id;
    explicit Noting(std::string i) : id(std::move(i)) {}
    void OnCreate() override { sceneJournal.push_back(id + ":create"); }
};

class SceneManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sceneJournal.clear();
        SceneManager::Register("SceneA", [] { SceneObject::Create("a-object")->AddComponent<Noting>("a"); });
        SceneManager::Register("SceneB", [] {
            SceneObject::Create("b-first")->AddComponent<Noting>("b1");
            SceneObject::Create("b-second")->AddComponent<Noting>("b2");
        });
    }
    void TearDown() override {
        // The listeners hold references to locals of the test body, so none may still be
        // registered when a later test loads a scene. A test without a listener passes the initial
        // 0.
        SceneManager::RemoveSceneLoadedListener(listener_);
        EngineFixture::TearDown();
    }
    int listener_ = 0;
};

TEST_F(SceneManagerTest, LoadingReplacesEverythingButPersistentObjects) {
    SceneManager::LoadSceneAsync("SceneA");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneA");
    Ref<SceneObject> sceneObject = SceneObject::Find("a-object");
    Ref<SceneObject> keeper = SceneObject::Create("keeper");
    // The keeper is made while SceneA is active and would go with it; the mark is what carries it
    // over the load.
    keeper->MarkPersistent();
    int loaded = 0;
    listener_ = SceneManager::AddSceneLoadedListener([&loaded](const std::string& name) {
        EXPECT_EQ(name, "SceneB");
        ++loaded;
    });

    auto operation = SceneManager::LoadSceneAsync("SceneB");
    EXPECT_FALSE(operation->IsDone()) << "a load finishes on a later frame";
    EXPECT_TRUE(sceneObject);
    Frames(3);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(sceneObject);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneObject::Find("b-second")->SceneName(), "SceneB");
    EXPECT_TRUE(keeper->IsPersistent());
}

// An additive scene joins the open ones: nothing is destroyed, the active scene stays the one new
// objects go to, and the loaded event says how the scene came. A later single load takes both away.
TEST_F(SceneManagerTest, AnAdditiveSceneJoinsTheOpenOnesAndTheLoadedEventSaysSo) {
    SceneManager::LoadSceneAsync("SceneA");
    Frames(1);
    Ref<SceneObject> first = SceneObject::Find("a-object");
    std::vector<std::pair<std::string, Engine::LoadSceneMode>> loads;
    listener_ = SceneManager::AddSceneLoadedListener(
        [&loads](const std::string& name, Engine::LoadSceneMode mode) { loads.emplace_back(name, mode); });

    auto operation = SceneManager::LoadSceneAsync("SceneB", Engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(first);
    Ref<SceneObject> added = SceneObject::Find("b-first");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->SceneName(), "SceneB");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneA");
    EXPECT_EQ(SceneObject::Create("later")->SceneName(), "SceneA");
    EXPECT_THAT(sceneJournal, ::testing::ElementsAre("a:create", "b1:create", "b2:create"));

    // SceneA is already the active scene, yet loading it by name again builds it anew: the object
    // from the first load must be gone.
    SceneManager::LoadSceneAsync("SceneA");
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(added) << "a single load replaces every open scene";
    // The first load of SceneA came before the listener was added, so two events are expected, not
    // three.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], std::make_pair(std::string("SceneB"), Engine::LoadSceneMode::Additive));
    EXPECT_EQ(loads[1], std::make_pair(std::string("SceneA"), Engine::LoadSceneMode::Single));
}

TEST_F(SceneManagerTest, SceneObjectsAreCreatedTogetherAfterTheStartupHook) {
    // The hook notes itself before it creates Root, so the journal shows that it ran ahead of the
    // scene's own objects.
    SceneManager::AddStartupHook([] {
        sceneJournal.push_back("hook");
        SceneObject::Create("Root")->AddComponent<Noting>("root");
    });
    SceneManager::LoadSceneAsync("SceneB");
    Frames(1);
    EXPECT_THAT(sceneJournal, ::testing::ElementsAre("hook", "root:create", "b1:create", "b2:create"));
    SceneManager::LoadSceneAsync("SceneA");
    Frames(1);
    EXPECT_EQ(std::count(sceneJournal.begin(), sceneJournal.end(), "hook"), 1)
        << "the start-up hook runs once";
}

TEST_F(SceneManagerTest, UnknownSceneFailsAtOnceAndARoutineCanWaitForALoad) {
    auto missing = SceneManager::LoadSceneAsync("SceneNowhere");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasError());

    bool resumed = false;
    // The captures of a coroutine lambda live in the closure, not in the coroutine frame, so the
    // closure needs a name and must outlive the routine; called on a temporary, it would write
    // resumed through a dangling capture.
    auto routine = [&resumed]() -> Engine::Routine {
        co_yield SceneManager::LoadSceneAsync("SceneA");
        resumed = SceneObject::Find("a-object") != nullptr;
    };
    Ref<Engine::Component> host = SceneObject::Create("host")->AddComponent<Engine::Component>();
    // A single load destroys unmarked objects, so the host of the waiting routine must be
    // persistent to be there when the load is done.
    host->GetSceneObject()->MarkPersistent();
    host->StartRoutine(routine());
    Frames(2);
    EXPECT_TRUE(resumed);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsAtEachLoad) {
    // Moves the clock well off zero first, so the 0.0 below can come only from the load. The frame
    // that finishes the load reads as zero, and the 60 after it add up to one second.
    Frames(30);
    SceneManager::LoadSceneAsync("SceneA");
    Frames(1);
    EXPECT_NEAR(Engine::Time::TimeSinceLevelLoad(), 0.0, 1e-6);
    Frames(60);
    EXPECT_NEAR(Engine::Time::TimeSinceLevelLoad(), 1.0, 1e-3);
}

TEST(ResourcesTest, RegistryLoadsByPathTypeAndFolder) {
    Engine::Resources::Register("Texts/b", std::make_shared<Engine::TextAsset>("B"));
    // Registered after Texts/b, yet LoadAll must return it first: the order follows the path, not
    // the order of registering.
    Engine::Resources::Register("Texts/a", [] { return std::make_shared<Engine::TextAsset>("A"); });
    Engine::Resources::Register("Texts/sub/c", std::make_shared<Engine::TextAsset>("C"));
    Engine::Resources::RegisterTemplate("Texts/popup", [](SceneObject&) {});
    // The path starts with the same letters but lies in another folder, so "D" must not turn up in
    // LoadAll for "Texts".
    Engine::Resources::Register("TextsOther/d", std::make_shared<Engine::TextAsset>("D"));

    auto a = Engine::Resources::Load<Engine::TextAsset>("Texts/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, Engine::Resources::Load<Engine::TextAsset>("Texts/a")) << "a loader runs once";
    EXPECT_EQ(Engine::Resources::Load<Engine::Template>("Texts/a"), nullptr) << "wrong type reads as none";
    EXPECT_EQ(Engine::Resources::Load("Texts/none"), nullptr);

    std::vector<std::string> texts;
    for (auto& t : Engine::Resources::LoadAll<Engine::TextAsset>("Texts")) {
        texts.push_back(t->Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Engine::Resources::Load<Engine::Template>("Texts/popup")->Name(), "popup");
    EXPECT_EQ(a->Name(), "a") << "an unnamed asset is named after the end of its path";
    EXPECT_EQ(Engine::Resources::Load("Texts/sub/c")->Name(), "c");
    auto named = std::make_shared<Engine::TextAsset>("E");
    named->SetName("Own");
    Engine::Resources::Register("Texts/e", named);
    EXPECT_EQ(Engine::Resources::Load("Texts/e")->Name(), "Own");

    auto request = Engine::Resources::LoadAsync("Texts/b");
    EXPECT_FALSE(request->IsDone());
    Engine::Loop::Step(TestSupport::kFrame);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::TextAsset>(request->GetAsset())->Text(), "B");
    // The registry is shared by the whole test program, so the paths are taken out again for the
    // tests that follow.
    for (const char* path : {"Texts/a", "Texts/b", "Texts/sub/c", "Texts/e", "Texts/popup", "TextsOther/d"}) {
        Engine::Resources::Unregister(path);
    }
}

}  // namespace
