/*
 * Follows scene objects through their life: routines that end when their object goes inactive,
 * destruction after a delay, and creation callbacks held back while an instance is inactive. The
 * tests drive time themselves by running a given number of frames, then read a frame counter, a
 * weak reference or a journal of callbacks. Expected values therefore rest on the exact number of
 * frames run, at 60 to the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace LifecycleTests {

using Engine::Ref;
using Engine::SceneObject;

// Serves both as a plain owner for routines and as a recorder of callbacks; with no journal set it
// records nothing. The journal is borrowed, so it must outlive any callback that writes to it.
class Host : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }

private:
    void note(const char* step) {
        if (journal) {
            journal->push_back(GetSceneObject()->Name() + ":" + step);
        }
    }
};

// Counts before it yields, so the first step already adds one. It never finishes by itself, which
// means a handle that is no longer running was stopped from outside. The counter must live as long
// as the routine does.
Engine::Routine countFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_yield nullptr;
    }
}

class LifecycleTest : public TestSupport::EngineFixture {};

// However the object stops being active in the hierarchy, its components' routines end there and do not
// come back with it; a component that is only disabled keeps its routines.
TEST_F(LifecycleTest, ARoutineStopsWhenItsObjectGoesInactiveButNotWhenItsHostIsDisabled) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* object, SceneObject* parent)> leave;
        std::function<void(SceneObject* object, SceneObject* parent)> back;
    };
    // Each case pairs a way to leave the active hierarchy with its reversal. The reversal must
    // also put the object back under its parent, because the cleanup at the end of the loop
    // destroys only the parent and relies on the object going with it.
    const Case cases[] = {
        {"made inactive", [](SceneObject* o, SceneObject*) { o->SetActive(false); },
         [](SceneObject* o, SceneObject*) { o->SetActive(true); }},
        {"its parent made inactive", [](SceneObject*, SceneObject* p) { p->SetActive(false); },
         [](SceneObject*, SceneObject* p) { p->SetActive(true); }},
        {"moved under an inactive object",
         [](SceneObject* o, SceneObject*) {
             SceneObject* hidden = SceneObject::Create("hidden");
             hidden->SetActive(false);
             o->GetTransform()->SetParent(hidden->GetTransform());
         },
         [](SceneObject* o, SceneObject* p) { o->GetTransform()->SetParent(p->GetTransform()); }},
    };
    for (const Case& c : cases) {
        // The cases share the same assertions, so the name is what tells a failing one apart.
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* object = SceneObject::Create("object", parent->GetTransform());
        Host* host = object->AddComponent<Host>();
        int frames = 0;
        Engine::RoutineHandle handle = host->StartRoutine(countFrames(&frames));
        Frames(3);
        c.leave(object, parent);
        EXPECT_FALSE(handle.IsRunning());
        // Taken after the object has left, so the check needs no fixed number of steps: any
        // increase after the return would mean the routine had come back to life.
        const int counted = frames;
        c.back(object, parent);
        Frames(3);
        EXPECT_EQ(frames, counted);
        Engine::Destroy(parent);
        // Runs a frame so that the destruction is carried out before this pass's counter goes out
        // of scope.
        Frames(1);
    }

    Host* host = SceneObject::Create("disabled")->AddComponent<Host>();
    int frames = 0;
    Engine::RoutineHandle handle = host->StartRoutine(countFrames(&frames));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_TRUE(handle.IsRunning());
    // One step runs inside StartRoutine and one in each of the three frames: 1 + 3 = 4.
    EXPECT_EQ(frames, 4);
}

TEST_F(LifecycleTest, ARoutineStartedOnAnInactiveObjectIsRefusedWithAnEmptyHandle) {
    TestSupport::LogCapture log;
    SceneObject* parent = SceneObject::Create("parent");
    Host* host = SceneObject::Create("child", parent->GetTransform())->AddComponent<Host>();
    parent->SetActive(false);
    int frames = 0;
    Engine::RoutineHandle handle = host->StartRoutine(countFrames(&frames));
    EXPECT_FALSE(handle);
    EXPECT_EQ(frames, 0) << "not even its first step runs";
    // The message names the host's own object, although it is the parent that was made inactive.
    EXPECT_EQ(log.Count("A routine cannot start on child"), 1u);
    // Activating the parent afterwards must not start the routine late: a refused start is
    // dropped, not queued.
    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(frames, 0);
}

TEST_F(LifecycleTest, ADelayedDestructionWaitsItsSecondsOfScaledTime) {
    // These references turn false once their object is destroyed, so they can be tested afterwards
    // where a raw pointer would dangle.
    Ref<SceneObject> soon = SceneObject::Create("soon");
    Ref<SceneObject> frozen = SceneObject::Create("frozen");
    Ref<SceneObject> child = SceneObject::Create("child", soon->GetTransform());
    Engine::Destroy(soon.Get(), 1.0f);
    // At 60 frames a second, 59 frames fall just short of the one second asked for and the next
    // reaches it. The child goes in the same frame as its parent.
    Frames(59);
    EXPECT_TRUE(soon);
    Frames(1);
    EXPECT_FALSE(soon);
    EXPECT_FALSE(child);

    Engine::Time::SetTimeScale(0.0f);
    Engine::Destroy(frozen.Get(), 0.1f);
    Frames(60);
    EXPECT_TRUE(frozen) << "scaled time stands still";
    Engine::Time::SetTimeScale(1.0f);
    // A delay of 0.1 seconds is 6 frames, and the seventh leaves room for rounding. The 60 frames
    // run at scale zero added nothing to the wait.
    Frames(7);
    EXPECT_FALSE(frozen);

    TestSupport::LogCapture log;
    Ref<SceneObject> kept = SceneObject::Create("kept");
    // A NaN delay compares false with every time, so it could never come due in a sensible way;
    // the call is refused with one error and the object stays.
    Engine::Destroy(kept.Get(), std::numeric_limits<float>::quiet_NaN());
    Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LifecycleTest, AnInstanceMadeInactiveRunsNoCreationStepUntilItIsActivated) {
    std::vector<std::string> journal;
    Engine::Template figure("figure", [&journal](SceneObject& root) {
        // The journal is set only after AddComponent returns, so a creation callback run inside
        // that call would go unrecorded. The entries expected below thus also show that callbacks
        // wait until the builder is done.
        root.AddComponent<Host>()->journal = &journal;
        SceneObject::Create("arm", root.GetTransform())->AddComponent<Host>()->journal = &journal;
        root.SetActive(false);
    });
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* hidden = figure.Instantiate(parent->GetTransform(), false);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    // Each component is created and enabled before the next one starts, and the root comes before
    // its child.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"figure:create", "figure:enable", "arm:create", "arm:enable"}));

    journal.clear();
    SceneObject* shown = figure.Instantiate(nullptr, true);
    EXPECT_TRUE(shown->ActiveSelf()) << "the instance is as asked, whatever its builder said";
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_FALSE(figure.Instantiate()->ActiveSelf()) << "asked nothing, it is as its builder made it";
}

}  // namespace LifecycleTests
}  // namespace
