/*
 * Runs one frame as a fixed sequence of passes over the session's world, with registered hooks
 * called between them. Step does the work; StepRealTime and StepFrames differ in where the delta
 * comes from. The session's state holds the hooks, the backend, the main thread's id and the time
 * carried toward the next fixed step. Hooks may change the hook list while it is being walked, so
 * removal marks an entry and the erasing waits until no pass is running.
 */
#include "engine/loop/Loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/animation/AnimationPass.h"
#include "engine/assets/Resources.h"
#include "engine/backend/Backend.h"
#include "engine/core/PassCount.h"
#include "engine/core/Session.h"
#include "engine/events/PointerEvents.h"
#include "engine/layout/LayoutPass.h"
#include "engine/loop/FrameDrawing.h"
#include "engine/loop/FrameTimes.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Rendering.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FramePlacement.h"

namespace Engine {
namespace {

// A long frame runs at most this many fixed steps, so a stall does not snowball into a longer one.
constexpr int kMaxFixedStepsPerFrame = 8;

struct HookEntry {
    Loop::HookId id;
    FramePhase phase;
    Loop::Hook hook;
    bool removed = false;
};

struct LoopState {
    static constexpr SessionStage kSessionStage = SessionStage::Loop;
    // Each entry stays where it is while a hook runs, so a hook may add and remove hooks, itself included.
    std::vector<std::unique_ptr<HookEntry>> hooks;
    PassCount hookPasses;
    // Spares the search through the hooks after a pass that removed none.
    bool anyRemoved = false;
    std::thread::id mainThread;
    bool mainThreadBound = false;
    std::chrono::steady_clock::time_point lastFrame;
    // False until the first real-time frame, which has no earlier one to measure from and so gets
    // a delta of 0.
    bool hasLastFrame = false;
    double fixedAccumulator = 0.0;
    // Starts with a backend in place, and SetBackend replaces null with a headless one, so Step
    // uses the pointer unchecked.
    std::unique_ptr<Backend> backend = std::make_unique<HeadlessBackend>();
};

// Counted for the whole process, not per session: a hook's owner may outlive its session and remove
// its hook later, which must never take another session's hook of the same number.
Loop::HookId nextHookId() {
    static std::atomic<Loop::HookId> next{1};
    return next++;
}

LoopState& loopState() {
    return Session::Current().Get<LoopState>();
}

void eraseRemovedHooks(LoopState& s) {
    // Erasing shifts the later entries down, which would make a running pass skip hooks or index
    // past the end. A hook can start a pass of its own, so the outermost one does the erasing.
    if (s.anyRemoved && !s.hookPasses.Running()) {
        std::erase_if(s.hooks, [](const auto& e) { return e->removed; });
        s.anyRemoved = false;
    }
}

// Hooks added while the phase runs wait for its next run; removed ones are passed over.
void runHooks(LoopState& s, FramePhase phase) {
    // Taken before the first hook runs: entries added meanwhile land at or after this index.
    const size_t end = s.hooks.size();
    {
        // The inner scope ends this pass before the erasing below, which would otherwise see it as
        // still running and do nothing.
        PassCount::Pass running(s.hookPasses);
        for (size_t i = 0; i < end; ++i) {
            // Points at the entry itself, since a hook that adds another may make the vector move
            // its pointers.
            HookEntry* entry = s.hooks[i].get();
            if (entry->phase == phase && !entry->removed) {
                entry->hook();
            }
        }
    }
    eraseRemovedHooks(s);
}

void runFixedSteps(LoopState& s, World& world) {
    // Read once, so a hook that changes the fixed delta affects the steps of the next frame, not
    // the rest of these.
    double step = Time::FixedDeltaTime();
    s.fixedAccumulator += Time::DeltaTime();
    // With a step of 0.02 and 0.05 seconds gathered, two steps run and about 0.01 is carried to
    // the next frame.
    for (int i = 0; i < kMaxFixedStepsPerFrame && s.fixedAccumulator >= step; ++i) {
        runHooks(s, FramePhase::FixedUpdate);
        world.RunFixedUpdates();
        PhysicsWorld::Simulate(static_cast<float>(step));
        s.fixedAccumulator -= step;
    }
    // Drops the backlog left by the step limit: after a stall of 1 second, 8 steps of 0.02 use
    // 0.16, and of the remaining 0.84 one step's worth, 0.02, is kept.
    s.fixedAccumulator = std::min(s.fixedAccumulator, step);
}

}  // namespace

void Loop::Step(float deltaSeconds) {
    const auto frameStart = std::chrono::steady_clock::now();
    BindMainThread();
    LoopState& s = loopState();
    World& world = World::Get();
    // Comes before the hooks and updates, which read this frame's deltas from the clock.
    Time::BeginFrame(deltaSeconds, deltaSeconds);
    s.backend->PollInput();
    runHooks(s, FramePhase::Input);
    SceneManager::ProcessPendingLoads();
    Resources::CompletePendingLoads();
    runHooks(s, FramePhase::EarlyUpdate);
    PointerEvents::Process();
    world.RunStarts();
    world.RunUpdates();
    Tweens::Step();
    RoutineScheduler::RunPass();
    runFixedSteps(s, world);
    AnimationPass::Step();
    world.RunLateUpdates();
    LayoutPass::Run();
    FramePlacement::BeginEpoch();
    runHooks(s, FramePhase::Layout);
    // Asked once and used twice, so that a frame that skips drawing also skips the present.
    const bool draws = FrameDrawing::TakeTurn();
    if (DrawDevice* device = s.backend->Device(); draws && device) {
        Rendering::DrawFrame(*device);
    }
    RoutineScheduler::RunEndOfFramePass();
    runHooks(s, FramePhase::EndOfFrame);
    // Follows the end-of-frame routines and hooks, which can therefore still reach objects marked
    // for destruction in this frame.
    world.FlushDestroyed();
    if (draws) {
        s.backend->Present();
    }
    runHooks(s, FramePhase::Render);
    FrameTimes::Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
}

void Loop::StepRealTime() {
    auto now = std::chrono::steady_clock::now();
    LoopState& s = loopState();
    // Measured from start to start, so the wait between frames counts toward the delta.
    double delta = s.hasLastFrame ? std::chrono::duration<double>(now - s.lastFrame).count() : 0.0;
    s.lastFrame = now;
    s.hasLastFrame = true;
    Step(static_cast<float>(delta));
}

void Loop::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

void Loop::ResetFixedStepPhase() {
    loopState().fixedAccumulator = 0.0;
}

Loop::HookId Loop::AddHook(FramePhase phase, Hook hook) {
    HookId id = nextHookId();
    loopState().hooks.push_back(std::make_unique<HookEntry>(HookEntry{id, phase, std::move(hook)}));
    return id;
}

// Outside a pass the entry is erased at once; during one it stays, marked, until the pass ends. An
// id that matches no hook in this session changes nothing.
void Loop::RemoveHook(HookId id) {
    LoopState& s = loopState();
    for (const auto& entry : s.hooks) {
        if (entry->id == id) {
            entry->removed = true;
            s.anyRemoved = true;
        }
    }
    eraseRemovedHooks(s);
}

void Loop::SetBackend(std::unique_ptr<Backend> backend) {
    // The previous backend is destroyed here, so a reference obtained earlier from CurrentBackend
    // must not be used afterwards.
    loopState().backend = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

Backend& Loop::CurrentBackend() {
    return *loopState().backend;
}

bool Loop::IsMainThread() {
    const LoopState& s = loopState();
    // Until a thread is bound, the answer is false on every thread.
    return s.mainThreadBound && s.mainThread == std::this_thread::get_id();
}

void Loop::BindMainThread() {
    LoopState& s = loopState();
    // The first binding stands, which lets Step call this every frame.
    if (!s.mainThreadBound) {
        s.mainThread = std::this_thread::get_id();
        s.mainThreadBound = true;
    }
}

}  // namespace Engine
