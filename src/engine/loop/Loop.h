#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Backend;

// Where a hook runs inside a frame. A frame runs, in order: the backend's input, Input hooks, scene and
// resource loads requested in earlier frames, EarlyUpdate hooks (transfers are pumped here), the pointer
// events, component first-frame and per-frame steps, routines, FixedUpdate hooks with the fixed steps and
// the physics step after them (zero or more times), late per-frame steps, the layout pass of the screen
// layouts, Layout hooks (what places itself after everything has moved), the drawing of every camera onto
// the backend's device (none headless), end-of-frame routines and EndOfFrame hooks (which read the
// finished picture), the destruction of objects marked for it, the backend's present, then Render hooks.
enum class FramePhase { Input, EarlyUpdate, FixedUpdate, Layout, EndOfFrame, Render };

class Loop {
public:
    using Hook = std::function<void()>;
    using HookId = uint64_t;

    // One frame with the given unscaled delta; real time advances by the same amount. Tests use this.
    static void Step(float deltaSeconds);
    // One frame whose delta is the wall-clock time since the previous one (the application's loop).
    static void StepRealTime();
    static void StepFrames(int frames, float deltaSeconds);
    // Drops the time carried toward the next fixed step, so that the fixed steps from here on fall on
    // the same frames whatever ran before: a simulation that must repeat itself starts here.
    static void ResetFixedStepPhase();

    static HookId AddHook(FramePhase phase, Hook hook);
    static void RemoveHook(HookId id);

    // The headless backend is the default; none restores it.
    static void SetBackend(std::unique_ptr<Backend> backend);
    static Backend& CurrentBackend();

    // True on the thread that runs the frames (the first to step or bind itself in this session).
    static bool IsMainThread();
    // Makes the calling thread the main thread; tests and the application call it once a session.
    static void BindMainThread();
};

}  // namespace Engine
