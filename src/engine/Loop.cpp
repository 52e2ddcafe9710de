/*
 * Drives the engine one frame at a time. Step runs the phases in a fixed order, from input and
 * loads through updates, fixed steps and late updates to drawing, and calls the hooks of each
 * phase at its place. StepRealTime and StepFrames only choose the frame's length and pass it to
 * Step. Hooks, backend, clock marks and the main thread's identity live in one state shared by all
 * of them.
 */
#include "engine/Loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Backend.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Engine {
namespace {

// A long frame runs at most this many fixed steps, so a stall does not snowball into a longer one.
constexpr int kMaxFixedStepsPerFrame = 8;

struct HookEntry {
    Loop::HookId id;
    FramePhase phase;
    Loop::Hook hook;
};

struct LoopState {
    std::vector<HookEntry> hooks;
    Loop::HookId nextId = 1;
    std::thread::id mainThread;
    bool mainThreadBound = false;
    std::chrono::steady_clock::time_point lastFrame;
    bool hasLastFrame = false;
    // Frame time not yet used up by fixed steps, in seconds.
    double fixedAccumulator = 0.0;
    // Never null: SetBackend puts a headless backend in place of a null one, so Step calls it
    // unchecked.
    std::unique_ptr<Backend> backend = std::make_unique<HeadlessBackend>();
};

LoopState& loopState() {
    static LoopState s;
    return s;
}

// Runs a phase's hooks in the order they were added. A hook added during the pass first runs in
// the phase's next pass, and one removed before its turn is skipped.
void runHooks(FramePhase phase) {
    // Ids first: a hook may add or remove hooks while it runs.
    std::vector<Loop::HookId> ids;
    for (const HookEntry& e : loopState().hooks) {
        if (e.phase == phase) {
            ids.push_back(e.id);
        }
    }
    for (Loop::HookId id : ids) {
        auto& hooks = loopState().hooks;
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const HookEntry& e) { return e.id == id; });
        if (it != hooks.end()) {
            // The copy is what runs: the hook may remove itself or make the list grow, which would
            // destroy or move the stored function during its own call.
            Loop::Hook hook = it->hook;
            hook();
        }
    }
}

// With a step of 0.02 s, a frame of 0.05 s runs two steps and carries about 0.01 s into the next
// frame.
void runFixedSteps() {
    LoopState& s = loopState();
    double step = Time::FixedDeltaTime();
    s.fixedAccumulator += Time::DeltaTime();
    for (int i = 0; i < kMaxFixedStepsPerFrame && s.fixedAccumulator >= step; ++i) {
        runHooks(FramePhase::FixedUpdate);
        World::Get().RunFixedUpdates();
        s.fixedAccumulator -= step;
    }
    // After a stall at most one step is carried over and the rest is dropped: 1 s at 0.02 s runs
    // eight steps, and the remaining 0.84 s becomes 0.02 s.
    s.fixedAccumulator = std::min(s.fixedAccumulator, step);
}

}  // namespace

void Loop::Step(float deltaSeconds) {
    BindMainThread();
    World& world = World::Get();
    Time::BeginFrame(deltaSeconds, deltaSeconds);
    loopState().backend->PollInput();
    runHooks(FramePhase::Input);
    SceneManager::ProcessPendingLoads();
    Resources::CompletePendingLoads();
    runHooks(FramePhase::EarlyUpdate);
    world.RunStarts();
    world.RunUpdates();
    RoutineScheduler::RunPass();
    runFixedSteps();
    world.RunLateUpdates();
    RoutineScheduler::RunEndOfFramePass();
    runHooks(FramePhase::EndOfFrame);
    // Destroyed objects are flushed after the end-of-frame hooks and before the backend presents;
    // the Render hooks run after both.
    world.FlushDestroyed();
    loopState().backend->Present();
    runHooks(FramePhase::Render);
}

void Loop::StepRealTime() {
    auto now = std::chrono::steady_clock::now();
    LoopState& s = loopState();
    // The first call, and the first after Reset, has no earlier frame to measure from and steps by
    // zero.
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

Loop::HookId Loop::AddHook(FramePhase phase, Hook hook) {
    // Ids count up and are not reused, not even after Reset, so an old id cannot remove a newer
    // hook.
    HookId id = loopState().nextId++;
    loopState().hooks.push_back(HookEntry{id, phase, std::move(hook)});
    return id;
}

void Loop::RemoveHook(HookId id) {
    auto& hooks = loopState().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const HookEntry& e) { return e.id == id; }),
                hooks.end());
}

void Loop::SetBackend(std::unique_ptr<Backend> backend) {
    loopState().backend = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

bool Loop::IsMainThread() {
    const LoopState& s = loopState();
    return s.mainThreadBound && s.mainThread == std::this_thread::get_id();
}

// The first thread to get here, at the latest through the first Step, stays the main thread; later
// calls change nothing.
void Loop::BindMainThread() {
    LoopState& s = loopState();
    if (!s.mainThreadBound) {
        s.mainThread = std::this_thread::get_id();
        s.mainThreadBound = true;
    }
}

// Routines are stopped again after the world is destroyed, to catch any that were started during
// the destruction. Hooks, the backend and the main thread's binding are kept.
void Loop::Reset() {
    RoutineScheduler::StopAll();
    World::Get().DestroyEverything();
    RoutineScheduler::StopAll();
    SceneManager::ResetState();
    Time::Reset();
    loopState().fixedAccumulator = 0.0;
    loopState().hasLastFrame = false;
}

}  // namespace Engine
