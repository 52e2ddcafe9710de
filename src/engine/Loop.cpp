#include "engine/Loop.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/Time.h"

namespace Engine {
namespace {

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
};

LoopState& state() {
    static LoopState s;
    return s;
}

void runHooks(FramePhase phase) {
    // Copy the ids first: a hook may add or remove hooks while it runs.
    std::vector<Loop::HookId> ids;
    for (const HookEntry& e : state().hooks) {
        if (e.phase == phase) {
            ids.push_back(e.id);
        }
    }
    for (Loop::HookId id : ids) {
        auto& hooks = state().hooks;
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const HookEntry& e) { return e.id == id; });
        if (it != hooks.end()) {
            Loop::Hook hook = it->hook;
            hook();
        }
    }
}

}  // namespace

void Loop::Step(float deltaSeconds) {
    BindMainThread();
    Time::BeginFrame(deltaSeconds, deltaSeconds);
    runHooks(FramePhase::Input);
    runHooks(FramePhase::EarlyUpdate);
    runHooks(FramePhase::FixedUpdate);
    runHooks(FramePhase::EndOfFrame);
    runHooks(FramePhase::Render);
}

void Loop::StepRealTime() {
    auto now = std::chrono::steady_clock::now();
    LoopState& s = state();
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
    HookId id = state().nextId++;
    state().hooks.push_back(HookEntry{id, phase, std::move(hook)});
    return id;
}

void Loop::RemoveHook(HookId id) {
    auto& hooks = state().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const HookEntry& e) { return e.id == id; }),
                hooks.end());
}

bool Loop::IsMainThread() {
    const LoopState& s = state();
    return s.mainThreadBound && s.mainThread == std::this_thread::get_id();
}

void Loop::BindMainThread() {
    LoopState& s = state();
    if (!s.mainThreadBound) {
        s.mainThread = std::this_thread::get_id();
        s.mainThreadBound = true;
    }
}

void Loop::Reset() { Time::Reset(); }

}  // namespace Engine
