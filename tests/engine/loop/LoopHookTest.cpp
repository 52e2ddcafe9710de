/*
 * Checks that the hooks of a phase can be changed from inside one of them. Each case supplies a
 * change that hook a makes on its first run, and two frames are compared with the journal expected
 * of them. Hook a writes its name before and after the change, so a doubled a means that it ran to
 * its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "support/EngineFixture.h"

namespace LoopHookTests {
namespace {

using Engine::FramePhase;
using Engine::Loop;

// Three hooks of one phase, "a" added first; "a" changes the hooks while it runs, and the journal shows
// which hooks ran on that frame and on the next.
struct HookChange {
    const char* name;
    // Runs inside a frame, after the three hooks were added, so ids[0] is a itself and ids[2] is
    // c.
    std::function<void(std::vector<Loop::HookId>& ids, std::string& journal)> change;
    std::string firstFrame;
    std::string secondFrame;
};

// Found by GoogleTest through the argument's type, so a failing case is printed by its name.
void PrintTo(const HookChange& c, std::ostream* out) {
    *out << c.name;
}

class LoopHookTest : public TestSupport::EngineFixture, public ::testing::WithParamInterface<HookChange> {
protected:
    void TearDown() override {
        // The hooks write into the fixture's journal, so they go before it does. Ids that a case
        // has removed already are passed to RemoveHook a second time here.
        for (Loop::HookId id : ids) {
            Loop::RemoveHook(id);
        }
        EngineFixture::TearDown();
    }

    std::vector<Loop::HookId> ids;
    std::string journal;
};

TEST_P(LoopHookTest, AHookMayAddAndRemoveHooksWhileItRuns) {
    bool changed = false;
    // The name is held in the closure as a string, so the write after the change reads the
    // closure's own memory even when the hook has just removed itself.
    ids.push_back(Loop::AddHook(FramePhase::EarlyUpdate, [this, &changed, name = std::string("a")] {
        journal += name;
        if (!changed) {
            changed = true;
            GetParam().change(ids, journal);
        }
        journal += name;
    }));
    for (const char* name : {"b", "c"}) {
        ids.push_back(Loop::AddHook(FramePhase::EarlyUpdate, [this, name] { journal += name; }));
    }
    Frames(1);
    EXPECT_EQ(journal, GetParam().firstFrame);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, GetParam().secondFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LoopHookTest,
    ::testing::Values(
        HookChange{"RemovesItself", [](auto& ids, auto&) { Loop::RemoveHook(ids[0]); }, "aabc", "bc"},
        HookChange{"RemovesALaterOne", [](auto& ids, auto&) { Loop::RemoveHook(ids[2]); }, "aab", "aab"},
        HookChange{"AddsOne",
                   [](auto& ids, auto& journal) {
                       // A hook added to the phase that is running waits for the next frame: aabc
                       // first, then aabcd.
                       ids.push_back(Loop::AddHook(FramePhase::EarlyUpdate, [&journal] { journal += "d"; }));
                   },
                   "aabc", "aabcd"},
        HookChange{"AddsManyAndRemovesItself",
                   [](auto& ids, auto& journal) {
                       // Render comes later in the same frame, so these 64 hooks run in the first
                       // frame already.
                       for (int i = 0; i < 64; ++i) {
                           ids.push_back(Loop::AddHook(FramePhase::Render, [&journal] { journal += "r"; }));
                       }
                       Loop::RemoveHook(ids[0]);
                   },
                   "aabc" + std::string(64, 'r'), "bc" + std::string(64, 'r')}),
    [](const ::testing::TestParamInfo<HookChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace LoopHookTests
