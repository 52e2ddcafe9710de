/*
 * Pins down which component steps run in a frame, in what order, and what happens when a step
 * changes the scene or throws. Test components write their id and step to one shared journal, and
 * table-driven tests compare it with the expected text for the frame of the change and for the
 * next. The journal outlives a test, so it is cleared in set-up and again wherever a comparison is
 * to start afresh. A further group inspects the world's list for each step, where a component
 * stands only for steps its type overrides and only while it is enabled on an active object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/scene/ComponentStep.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace ComponentStepsTests {
namespace {

using Engine::Ref;
using Engine::SceneObject;

// Global because the components write it from inside the loop and hold no link to the test that
// reads it.
std::string journal;

// Puts a space between entries and none at the ends, so the journal compares directly with the
// literals in the tables.
void note(const std::string& entry) {
    if (!journal.empty()) {
        journal += ' ';
    }
    journal += entry;
}

enum class When { Start, Update, FixedUpdate, LateUpdate };

// Notes every step it gets, and once runs the action it was handed from inside the first step of the
// kind it was armed for.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}

    // Replaces an action that has not run yet. If the step of that kind never comes, the action
    // stays unused.
    void Arm(When when, std::function<void()> action) {
        armedFor_ = when;
        action_ = std::move(action);
    }

protected:
    // Enable, disable and destroy are noted but do not go through step(), so they can never set
    // off the armed action.
    void OnEnable() override { note(id_ + ":enable"); }
    void OnStart() override { step(When::Start, "start"); }
    void OnUpdate() override { step(When::Update, "update"); }
    void OnFixedUpdate() override { step(When::FixedUpdate, "fixed"); }
    void OnLateUpdate() override { step(When::LateUpdate, "late"); }
    void OnDisable() override { note(id_ + ":disable"); }
    void OnDestroy() override { note(id_ + ":destroy"); }

private:
    void step(When when, const char* name) {
        // Noted before the action runs, so that the journal shows the cause ahead of its effect,
        // as in "a:start b:enable".
        note(id_ + ":" + name);
        if (action_ && armedFor_ == when) {
            // The action is taken out before it is called, so it cannot run a second time, and the
            // local keeps it alive whatever the call does to this component. A moved-from
            // std::function has an unspecified value, hence the explicit null.
            auto action = std::move(action_);
            action_ = nullptr;
            action();
        }
    }

    std::string id_;
    When armedFor_ = When::Start;
    std::function<void()> action_;
};

// AddComponent puts a new recorder "n" on the target's object; the others act on the target
// component itself. DisableThenEnable leaves the target as it was, which shows whether it keeps
// its turn in the walk under way.
enum class Change { Enable, Disable, Destroy, DisableThenEnable, AddComponent };

// One change made by one component to another from inside a step, and the two frames that follow from
// it. "a" comes before "b" in the hierarchy, so a change aimed at "b" lands before b's turn in the same
// walk and one aimed at "a" lands after a's turn. A change made inside the start step happens on the
// first frame either component runs; any other step's change happens once both have started.
struct StepChange {
    // Becomes part of the test's name as well, so it has to be unique in the suite and may hold
    // only characters googletest allows in names.
    const char* name;
    When when;
    Change change;
    // Either "a" or "b". The test compares with "a" and takes anything else for "b".
    const char* actor;
    const char* target;
    const char* firstFrame;
    const char* secondFrame;
};

// googletest finds this function through the argument's namespace, so it has to stay beside the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const StepChange& c, std::ostream* out) {
    *out << c.name;
}

class ComponentStepChangeTest : public TestSupport::EngineFixture,
                                public ::testing::WithParamInterface<StepChange> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
    // Advances by exactly one fixed interval, so that a frame holds one fixed step, as the tables
    // expect.
    static void Frame() { Engine::Loop::Step(Engine::Time::FixedDeltaTime()); }
};

TEST_P(ComponentStepChangeTest, ChangeTakesEffectWhereTheFrameOrderPutsIt) {
    const StepChange& c = GetParam();
    Ref<Recorder> a = SceneObject::Create("a")->AddComponent<Recorder>("a");
    Ref<Recorder> b = SceneObject::Create("b")->AddComponent<Recorder>("b");
    // A start step comes once, so a change made from it must be armed before any frame. For the
    // other steps this frame gets both starts out of the way.
    if (c.when != When::Start) {
        Frame();
    }
    Recorder* actor = std::string(c.actor) == "a" ? a.Get() : b.Get();
    Recorder* target = std::string(c.target) == "a" ? a.Get() : b.Get();
    // A component is enabled when it is added, so the target has to be switched off first for the
    // enabling to be a change. If the change comes from a start step, the target has not started
    // yet either.
    if (c.change == Change::Enable) {
        target->SetEnabled(false);
    }
    // Drops the entries from creation, the warm-up frame and the disabling above, so that the
    // first comparison begins with the frame of the change.
    journal.clear();

    // The target is held as a plain pointer. That holds because the action runs once, in the next
    // frame, and a destroyed target lives until that frame's end.
    actor->Arm(c.when, [change = c.change, target] {
        switch (change) {
            case Change::Enable:
                target->SetEnabled(true);
                break;
            case Change::Disable:
                target->SetEnabled(false);
                break;
            case Change::Destroy:
                // Destruction is put off: the target still gets its remaining steps, and its
                // disable and destroy close the frame.
                Engine::Destroy(target);
                break;
            case Change::DisableThenEnable:
                target->SetEnabled(false);
                target->SetEnabled(true);
                break;
            case Change::AddComponent:
                // The new component stands behind the target on the same object, so from the next
                // frame on n steps directly after it.
                target->GetSceneObject()->AddComponent<Recorder>("n");
                break;
        }
    });
    Frame();
    EXPECT_EQ(journal, c.firstFrame);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, c.secondFrame);
}

// The rows follow a few rules. Disabling counts at once: the target loses its turn if that is
// still to come. Enabling a started target misses the walk under way but joins the next, so
// UpdateEnablesLater has b:fixed but no b:update. A target that has not started waits for the next
// frame's start and gets no step before it; the same goes for an added n. Disabling and enabling
// in one go keeps the turn, so UpdateTogglesLater shows b:disable b:enable b:update.
INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentStepChangeTest,
    ::testing::Values(
        StepChange{"StartEnablesLater", When::Start, Change::Enable, "a", "b",
                   "a:start b:enable a:update a:fixed a:late",
                   "b:start a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"StartEnablesEarlier", When::Start, Change::Enable, "b", "a",
                   "b:start a:enable b:update b:fixed b:late",
                   "a:start a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"StartDisablesLater", When::Start, Change::Disable, "a", "b",
                   "a:start b:disable a:update a:fixed a:late", "a:update a:fixed a:late"},
        StepChange{"StartDisablesEarlier", When::Start, Change::Disable, "b", "a",
                   "a:start b:start a:disable b:update b:fixed b:late", "b:update b:fixed b:late"},
        StepChange{"StartDisablesItself", When::Start, Change::Disable, "a", "a",
                   "a:start a:disable b:start b:update b:fixed b:late", "b:update b:fixed b:late"},
        StepChange{"StartDestroysLater", When::Start, Change::Destroy, "a", "b",
                   "a:start b:start a:update b:update a:fixed b:fixed a:late b:late b:disable b:destroy",
                   "a:update a:fixed a:late"},
        StepChange{"StartDestroysEarlier", When::Start, Change::Destroy, "b", "a",
                   "a:start b:start a:update b:update a:fixed b:fixed a:late b:late a:disable a:destroy",
                   "b:update b:fixed b:late"},
        StepChange{"StartTogglesLater", When::Start, Change::DisableThenEnable, "a", "b",
                   "a:start b:disable b:enable b:start a:update b:update a:fixed b:fixed a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"StartAddsToLater", When::Start, Change::AddComponent, "a", "b",
                   "a:start n:enable b:start a:update b:update a:fixed b:fixed a:late b:late",
                   "n:start a:update b:update n:update a:fixed b:fixed n:fixed a:late b:late n:late"},
        StepChange{"UpdateEnablesLater", When::Update, Change::Enable, "a", "b",
                   "a:update b:enable a:fixed b:fixed a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"UpdateEnablesEarlier", When::Update, Change::Enable, "b", "a",
                   "b:update a:enable a:fixed b:fixed a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"UpdateDisablesLater", When::Update, Change::Disable, "a", "b",
                   "a:update b:disable a:fixed a:late", "a:update a:fixed a:late"},
        StepChange{"UpdateDisablesEarlier", When::Update, Change::Disable, "b", "a",
                   "a:update b:update a:disable b:fixed b:late", "b:update b:fixed b:late"},
        StepChange{"UpdateDisablesItself", When::Update, Change::Disable, "a", "a",
                   "a:update a:disable b:update b:fixed b:late", "b:update b:fixed b:late"},
        StepChange{"UpdateDestroysLater", When::Update, Change::Destroy, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late b:late b:disable b:destroy",
                   "a:update a:fixed a:late"},
        StepChange{"UpdateDestroysEarlier", When::Update, Change::Destroy, "b", "a",
                   "a:update b:update a:fixed b:fixed a:late b:late a:disable a:destroy",
                   "b:update b:fixed b:late"},
        StepChange{"UpdateTogglesLater", When::Update, Change::DisableThenEnable, "a", "b",
                   "a:update b:disable b:enable b:update a:fixed b:fixed a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"UpdateAddsToEarlier", When::Update, Change::AddComponent, "b", "a",
                   "a:update b:update n:enable a:fixed b:fixed a:late b:late",
                   "n:start a:update n:update b:update a:fixed n:fixed b:fixed a:late n:late b:late"},
        StepChange{"FixedEnablesLater", When::FixedUpdate, Change::Enable, "a", "b",
                   "a:update a:fixed b:enable a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"FixedEnablesEarlier", When::FixedUpdate, Change::Enable, "b", "a",
                   "b:update b:fixed a:enable a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"FixedDisablesLater", When::FixedUpdate, Change::Disable, "a", "b",
                   "a:update b:update a:fixed b:disable a:late", "a:update a:fixed a:late"},
        StepChange{"FixedDisablesEarlier", When::FixedUpdate, Change::Disable, "b", "a",
                   "a:update b:update a:fixed b:fixed a:disable b:late", "b:update b:fixed b:late"},
        StepChange{"FixedDestroysLater", When::FixedUpdate, Change::Destroy, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late b:late b:disable b:destroy",
                   "a:update a:fixed a:late"},
        StepChange{"FixedTogglesLater", When::FixedUpdate, Change::DisableThenEnable, "a", "b",
                   "a:update b:update a:fixed b:disable b:enable b:fixed a:late b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"FixedAddsToLater", When::FixedUpdate, Change::AddComponent, "a", "b",
                   "a:update b:update a:fixed n:enable b:fixed a:late b:late",
                   "n:start a:update b:update n:update a:fixed b:fixed n:fixed a:late b:late n:late"},
        StepChange{"LateEnablesLater", When::LateUpdate, Change::Enable, "a", "b",
                   "a:update a:fixed a:late b:enable", "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"LateEnablesEarlier", When::LateUpdate, Change::Enable, "b", "a",
                   "b:update b:fixed b:late a:enable", "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"LateDisablesLater", When::LateUpdate, Change::Disable, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late b:disable", "a:update a:fixed a:late"},
        StepChange{"LateDisablesEarlier", When::LateUpdate, Change::Disable, "b", "a",
                   "a:update b:update a:fixed b:fixed a:late b:late a:disable", "b:update b:fixed b:late"},
        StepChange{"LateDestroysLater", When::LateUpdate, Change::Destroy, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late b:late b:disable b:destroy",
                   "a:update a:fixed a:late"},
        StepChange{"LateDestroysItself", When::LateUpdate, Change::Destroy, "a", "a",
                   "a:update b:update a:fixed b:fixed a:late b:late a:disable a:destroy",
                   "b:update b:fixed b:late"},
        StepChange{"LateTogglesLater", When::LateUpdate, Change::DisableThenEnable, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late b:disable b:enable b:late",
                   "a:update b:update a:fixed b:fixed a:late b:late"},
        StepChange{"LateAddsToLater", When::LateUpdate, Change::AddComponent, "a", "b",
                   "a:update b:update a:fixed b:fixed a:late n:enable b:late",
                   "n:start a:update b:update n:update a:fixed b:fixed n:fixed a:late b:late n:late"}),
    [](const ::testing::TestParamInfo<StepChange>& info) { return std::string(info.param.name); });

// Notes its id in each per-frame step, and once runs the action it was handed from its first one.
class InOrder : public Engine::Component {
public:
    explicit InOrder(std::string id, std::function<void()> action = nullptr)
        : id_(std::move(id)), action_(std::move(action)) {}

protected:
    // Notes the update step alone, so a frame adds each id once and the journal is simply the
    // order of the walk.
    void OnUpdate() override {
        note(id_);
        // The member is emptied before the call, so the action runs in the first update and in no
        // later one.
        if (auto action = std::exchange(action_, nullptr)) {
            action();
        }
    }

private:
    std::string id_;
    std::function<void()> action_;
};

// The hierarchy is kept by transforms, so the parent's transform is passed on. Without a parent
// the object stands at the top level.
SceneObject* Object(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
}

// A tree and its components, the order of the first frame's steps (which may change the tree while they
// run) and that of the second.
struct Arrangement {
    const char* name;
    // Runs inside the test body, when the engine is set up. A component built here may carry an
    // action that changes the tree during the first frame.
    std::function<void()> build;
    const char* first;
    const char* second;
};

void PrintTo(const Arrangement& a, std::ostream* out) {
    *out << a.name;
}

class ComponentStepOrderTest : public TestSupport::EngineFixture,
                               public ::testing::WithParamInterface<Arrangement> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

TEST_P(ComponentStepOrderTest, StepsFollowTheHierarchyAndComponentOrder) {
    // Building notes nothing, since these components write only from their update, so the first
    // comparison needs no clearing.
    GetParam().build();
    Frames(1);
    EXPECT_EQ(journal, GetParam().first);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ComponentStepOrderTest,
    ::testing::Values(Arrangement{"AddedLaterToAnEarlierObject",
                                  [] {
                                      // Components are added in the order b, a2, a1, a3, and none
                                      // of that decides the walk. It visits an object's own
                                      // components first, in the order they were added, then its
                                      // children, then the next sibling: a2 a3, then a1, then b.
                                      SceneObject* a = Object("a");
                                      Object("b")->AddComponent<InOrder>("b");
                                      a->AddComponent<InOrder>("a2");
                                      Object("a1", a)->AddComponent<InOrder>("a1");
                                      a->AddComponent<InOrder>("a3");
                                  },
                                  "a2 a3 a1 b", "a2 a3 a1 b"},
                      Arrangement{"MovedToFirstSibling",
                                  [] {
                                      Object("a")->AddComponent<InOrder>("a");
                                      Object("b")->AddComponent<InOrder>("b");
                                      Object("c")->AddComponent<InOrder>("c");
                                      // Moved before any frame has run, so the first walk already
                                      // finds c in front.
                                      SceneObject::Find("c")->GetTransform()->SetAsFirstSibling();
                                  },
                                  "c a b", "c a b"},
                      Arrangement{"ReparentedUnderAnEarlierObject",
                                  [] {
                                      SceneObject* a = Object("a");
                                      a->AddComponent<InOrder>("a");
                                      Object("a1", a)->AddComponent<InOrder>("a1");
                                      Object("b")->AddComponent<InOrder>("b");
                                      SceneObject* c = Object("c");
                                      c->AddComponent<InOrder>("c");
                                      // c becomes the last child of a, behind a1. It thereby comes
                                      // ahead of b, because all of a's subtree is walked before
                                      // the next top-level object.
                                      c->GetTransform()->SetParent(a->GetTransform());
                                  },
                                  "a a1 c b", "a a1 c b"},
                      Arrangement{"MovedWhileTheStepRuns",
                                  [] {
                                      // The move comes in a's turn, yet the walk under way keeps
                                      // the order it began with. c is neither stepped early nor
                                      // skipped; the new order c a b shows in the next frame.
                                      Object("a")->AddComponent<InOrder>("a", [] {
                                          SceneObject::Find("c")->GetTransform()->SetAsFirstSibling();
                                      });
                                      Object("b")->AddComponent<InOrder>("b");
                                      Object("c")->AddComponent<InOrder>("c");
                                  },
                                  "a b c", "c a b"},
                      Arrangement{"ReparentedWhileTheStepRuns",
                                  [] {
                                      SceneObject* a = Object("a");
                                      a->AddComponent<InOrder>("a");
                                      // By b's turn a is already done, so c lands in a part of the
                                      // tree that has been walked. It still gets its turn in this
                                      // frame, and in the next it follows a directly.
                                      Object("b")->AddComponent<InOrder>("b", [] {
                                          SceneObject::Find("c")->GetTransform()->SetParent(
                                              SceneObject::Find("a")->GetTransform());
                                      });
                                      Object("c")->AddComponent<InOrder>("c");
                                  },
                                  "a b c", "a c b"}),
    [](const ::testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.name); });

// Throws from one step, every frame it gets that step.
class Throwing : public Engine::Component {
public:
    Throwing(When when, bool standard) : when_(when), standard_(standard) {}

protected:
    void OnStart() override { maybeThrow(When::Start); }
    void OnUpdate() override { maybeThrow(When::Update); }
    void OnFixedUpdate() override { maybeThrow(When::FixedUpdate); }
    void OnLateUpdate() override { maybeThrow(When::LateUpdate); }

private:
    // Each step passes its own kind, and only the one chosen at construction throws. The other
    // steps return quietly.
    void maybeThrow(When when) const {
        if (when != when_) {
            return;
        }
        if (standard_) {
            throw std::runtime_error("boom");
        }
        // An int is no std::exception and carries no message, so the expected log line ends with
        // the type's name.
        throw 7;
    }

    When when_;
    bool standard_;
};

struct Thrown {
    const char* name;
    When when;
    bool standard;
    // The whole log line, compared for equality. It holds the component's qualified type name, so
    // renaming Throwing or moving it to another namespace changes the expected text.
    const char* logged;
};

void PrintTo(const Thrown& t, std::ostream* out) {
    *out << t.name;
}

class ComponentStepThrowTest : public TestSupport::EngineFixture,
                               public ::testing::WithParamInterface<Thrown> {};

TEST_P(ComponentStepThrowTest, AThrowingStepIsLoggedAndTheWalkGoesOn) {
    const Thrown& t = GetParam();
    TestSupport::LogCapture log;
    // The throwing object is created first and so comes ahead of the recorder in each walk. A walk
    // cut short by the throw would leave a gap in the recorder's journal.
    SceneObject::Create("first")->AddComponent<Throwing>(t.when, t.standard);
    SceneObject::Create("second")->AddComponent<Recorder>("r");
    // Adding the recorder noted its enable, which is not part of the frames compared below.
    journal.clear();
    Frames(2, Engine::Time::FixedDeltaTime());
    EXPECT_EQ(journal, "r:start r:update r:fixed r:late r:update r:fixed r:late");
    const std::vector<std::string> once{t.logged};
    const std::vector<std::string> twice{t.logged, t.logged};
    // Over two frames a throwing update, fixed or late step logs two lines. A start step that
    // threw is not tried again and logs one.
    EXPECT_EQ(log.Errors(), t.when == When::Start ? once : twice) << "a component starts once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ComponentStepThrowTest,
    ::testing::Values(Thrown{"Start", When::Start, true,
                             "Exception in OnStart of ComponentStepsTests::(anonymous namespace)::Throwing: boom"},
                      Thrown{"Update", When::Update, true,
                             "Exception in OnUpdate of ComponentStepsTests::(anonymous namespace)::Throwing: boom"},
                      Thrown{"FixedUpdate", When::FixedUpdate, true,
                             "Exception in OnFixedUpdate of ComponentStepsTests::(anonymous namespace)::Throwing: boom"},
                      Thrown{"LateUpdate", When::LateUpdate, true,
                             "Exception in OnLateUpdate of ComponentStepsTests::(anonymous namespace)::Throwing: boom"},
                      Thrown{"NotAStandardException", When::Update, false,
                             "Exception in OnUpdate of ComponentStepsTests::(anonymous namespace)::Throwing"}),
    [](const ::testing::TestParamInfo<Thrown>& info) { return std::string(info.param.name); });

// Component types that do and do not override steps, however they do it.
struct Plain : Engine::Component {};
// Overrides hooks that are not steps. They must not put the component on a list.
struct NoSteps : Engine::Component {
    void OnCreate() override {}
    void OnEnable() override {}
    void OnDisable() override {}
};
// On the start list until it has started, and on none after that.
struct StartOnly : Engine::Component {
    void OnStart() override {}
};
struct PublicUpdate : Engine::Component {
    void OnUpdate() override {}
};
// The override cannot be named from outside the class, but it has to be recognised as a step all
// the same. The counter shows that the virtual call reaches it.
class PrivateFixed : public Engine::Component {
public:
    int calls = 0;

private:
    void OnFixedUpdate() override { ++calls; }
};
class ProtectedLate : public Engine::Component {
protected:
    void OnLateUpdate() override {}
};
// Declares nothing of its own; a step overridden in a base class must count for the derived type
// too.
struct InheritedUpdate : PublicUpdate {};
struct EveryStep : Engine::Component {
    void OnStart() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
};

// The lists a component is on, by the names of their steps.
std::string listedIn(const Engine::Component* c) {
    std::string lists;
    // Indexed by the step's enum value, so the names have to stand in the order of ComponentStep's
    // values.
    const char* names[] = {"start", "update", "fixed", "late"};
    for (Engine::ComponentStep step :
         {Engine::ComponentStep::Start, Engine::ComponentStep::Update, Engine::ComponentStep::FixedUpdate,
          Engine::ComponentStep::LateUpdate}) {
        if (Engine::World::Get().ListOf(step).Contains(c)) {
            lists += lists.empty() ? "" : " ";
            lists += names[static_cast<size_t>(step)];
        }
    }
    // Empty for a component that is on no list. Otherwise the names come in the order of the loop
    // above, whatever order the lists were joined in.
    return lists;
}

struct Declared {
    const char* name;
    // Returns the base type, so that one test can serve all the types. The Transform row adds
    // nothing and returns the transform its object already has.
    std::function<Engine::Component*(SceneObject*)> add;
    // A type with any step waits on the start list alone until it has started, even if it does not
    // override OnStart. PublicUpdate goes from "start" to "update", while Plain is on no list at
    // either time.
    const char* beforeStart;
    const char* started;
};

void PrintTo(const Declared& d, std::ostream* out) {
    *out << d.name;
}

// Turns a type into a value that can stand in the table, since a row can hold a function but not a
// template argument.
template <class T>
std::function<Engine::Component*(SceneObject*)> adds() {
    return [](SceneObject* object) { return object->AddComponent<T>(); };
}

class ComponentStepListTest : public TestSupport::EngineFixture,
                              public ::testing::WithParamInterface<Declared> {};

TEST_P(ComponentStepListTest, AComponentIsListedForExactlyTheStepsItsTypeOverrides) {
    Ref<Engine::Component> c = GetParam().add(SceneObject::Create("host"));
    EXPECT_EQ(listedIn(c.Get()), GetParam().beforeStart);
    // One frame is enough to take the component through its start and onto the lists of its other
    // steps.
    Frames(1);
    EXPECT_EQ(listedIn(c.Get()), GetParam().started);
    c->SetEnabled(false);
    EXPECT_EQ(listedIn(c.Get()), "") << "a disabled component is on no list";
    c->SetEnabled(true);
    // Enabling again leads straight back to the lists it was on. It does not wait for a second
    // start.
    EXPECT_EQ(listedIn(c.Get()), GetParam().started);
    c->GetSceneObject()->SetActive(false);
    EXPECT_EQ(listedIn(c.Get()), "") << "nor is one on an inactive object";
}

INSTANTIATE_TEST_SUITE_P(
    Types, ComponentStepListTest,
    ::testing::Values(Declared{"Plain", adds<Plain>(), "", ""}, Declared{"NoSteps", adds<NoSteps>(), "", ""},
                      Declared{"Transform", [](SceneObject* o) { return o->GetTransform(); }, "", ""},
                      Declared{"StartOnly", adds<StartOnly>(), "start", ""},
                      Declared{"PublicUpdate", adds<PublicUpdate>(), "start", "update"},
                      Declared{"PrivateFixed", adds<PrivateFixed>(), "start", "fixed"},
                      Declared{"ProtectedLate", adds<ProtectedLate>(), "start", "late"},
                      Declared{"InheritedUpdate", adds<InheritedUpdate>(), "start", "update"},
                      Declared{"EveryStep", adds<EveryStep>(), "start", "update fixed late"}),
    [](const ::testing::TestParamInfo<Declared>& info) { return std::string(info.param.name); });

// Shares the fixture with the parameterised test but has no parameter itself, so GetParam must not
// be called here or in the tests that follow.
TEST_F(ComponentStepListTest, ComponentsWithoutStepsLeaveTheListsEmptyAndAPrivateStepStillRuns) {
    // 200 components without steps: if they were listed, the counts below could not be zero.
    for (int i = 0; i < 100; ++i) {
        SceneObject* object = SceneObject::Create("plain");
        object->AddComponent<NoSteps>();
        object->AddComponent<Plain>();
    }
    Ref<PrivateFixed> fixed = SceneObject::Create("fixed")->AddComponent<PrivateFixed>();
    Frames(3, Engine::Time::FixedDeltaTime());
    // Each of the 3 frames lasts one fixed interval and so brings one fixed step.
    EXPECT_EQ(fixed->calls, 3);
    for (Engine::ComponentStep step :
         {Engine::ComponentStep::Start, Engine::ComponentStep::Update, Engine::ComponentStep::LateUpdate}) {
        // The start list is empty too, because the component with the fixed step left it when it
        // started in the first frame.
        EXPECT_EQ(Engine::World::Get().ListOf(step).Count(), 0u);
    }
    EXPECT_EQ(Engine::World::Get().ListOf(Engine::ComponentStep::FixedUpdate).Count(), 1u);
}

TEST_F(ComponentStepListTest, AnObjectSwitchedOffOrOnWhileATemplateIsBuiltFollowsAtOnce) {
    const float frame = Engine::Time::FixedDeltaTime();
    Ref<Recorder> live = SceneObject::Create("live")->AddComponent<Recorder>("live");
    // Gets the start over with, so that the entries after the clear come from switching the object
    // alone.
    Frames(1, frame);
    journal.clear();
    // The callback runs during Instantiate and switches an object that is not part of the template
    // being built.
    Engine::Template switchOff("Off", [&live](SceneObject&) { live->GetSceneObject()->SetActive(false); });
    switchOff.Instantiate(nullptr);
    // Checked before another frame runs: the disable has to be noted by the time Instantiate
    // returns, not put off to the loop.
    EXPECT_EQ(journal, "live:disable");
    Frames(1, frame);
    EXPECT_EQ(journal, "live:disable") << "no step while inactive";

    Engine::Template switchOn("On", [&live](SceneObject&) { live->GetSceneObject()->SetActive(true); });
    switchOn.Instantiate(nullptr);
    Frames(1, frame);
    // Being switched on again brings an enable but no second start, and all of the next frame's
    // steps.
    EXPECT_EQ(journal, "live:disable live:enable live:update live:fixed live:late");
}

TEST_F(ComponentStepListTest, AComponentEnabledAgainWhileItIsDestroyedLeavesNoEntryBehind) {
    struct Stubborn : Engine::Component {
        void OnUpdate() override {}
        void OnDestroy() override {
            // Enabling is what puts a component on its lists. Done this late, it could leave an
            // entry for a component that is about to be gone.
            SetEnabled(false);
            SetEnabled(true);
        }
    };
    Ref<Stubborn> stubborn = SceneObject::Create("stubborn")->AddComponent<Stubborn>();
    SceneObject* other = SceneObject::Create("other");
    other->AddComponent<Stubborn>();
    // Starts both components, so that they stand on the update list, the one counted at the end,
    // when they are destroyed.
    Frames(1);
    // One is destroyed as a component and the other along with its object, so both ways of going
    // are covered.
    Engine::Destroy(stubborn);
    Engine::Destroy(other);
    // Destruction is carried out by this frame, so the reference and the list are looked at after
    // it.
    Frames(1);
    EXPECT_FALSE(stubborn);
    EXPECT_EQ(Engine::World::Get().ListOf(Engine::ComponentStep::Update).Count(), 0u);
}

}  // namespace
}  // namespace ComponentStepsTests
