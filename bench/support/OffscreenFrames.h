#pragma once

#include <benchmark/benchmark.h>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationReport.h"

namespace BenchSupport {

// The engine's frames drawn into memory, in a session of their own, on a screen of the given size seen by
// one camera at 100 pixels to a world unit, with the screen's upper left corner at the world's origin.
// Everything made in it ends with it.
class OffscreenFrames {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    OffscreenFrames(int width, int height) {
        Engine::Loop::BindMainThread();
        Engine::Screen::SetSize(width, height);
        Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
        Engine::SceneObject* camera = Engine::SceneObject::Create("camera");
        camera->GetTransform()->SetPosition(
            {static_cast<float>(width) / 200.0f, -static_cast<float>(height) / 200.0f, -10.0f});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(static_cast<float>(height) / 200.0f);
    }
    ~OffscreenFrames() { Engine::Loop::SetBackend(nullptr); }
    OffscreenFrames(const OffscreenFrames&) = delete;
    OffscreenFrames& operator=(const OffscreenFrames&) = delete;

    // Where a point `x` pixels right of the screen's left edge and `y` down from its top lies.
    static Engine::Vec3 At(float x, float y) { return {x / 100.0f, -y / 100.0f, 0.0f}; }

    // A few frames to reach the steady size of everything, then one frame per iteration, with the
    // allocations of those frames counted.
    static void Run(benchmark::State& state) {
        Engine::Loop::StepFrames(3, kFrame);
        TestSupport::AllocationMeter meter;
        for (auto _ : state) {
            Engine::Loop::Step(kFrame);
        }
        ReportAllocationsPerFrame(state, meter);
    }

private:
    Engine::Session session_;
};

}  // namespace BenchSupport
