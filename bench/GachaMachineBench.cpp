// The draw machines' per-frame work: the lever's frame (its speed ring, decay and position) and the
// wheel's turn for one pointer sample, each beside a plain loop doing the same arithmetic in the same
// program. Every heap allocation is counted; neither machine should make any.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaHandle.h"
#include "scenes/draws/shared/direction/GachaSteer.h"
#include "support/AllocationReport.h"

namespace {

using Brevant::Scenes::Gacha::GachaHandle;
using Brevant::Scenes::Gacha::GachaSteer;

constexpr float kFrame = 1.0f / 60.0f;

// A finger that moves down on three frames of four.
float fingerAt(int frame) { return (frame & 3) == 3 ? 0.0f : -static_cast<float>(1 + (frame % 7)); }

void BM_LeverFrame(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    auto* lever = Engine::SceneObject::Create("Lever")->AddComponent<GachaHandle>();
    // The scale is tiny and the end position huge, so the position stays far from it however many
    // iterations run. In the plain loop's arithmetic the fastest drag, 7 per frame, gives a speed
    // of 420 and moves the position by only 7e-12.
    lever->handleDragScale = 1e-12f;
    lever->animeBarDownFlamePosition = 1e30f;
    lever->Initialize(nullptr, nullptr);
    lever->EnableTrigger();
    int frame = 0;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        // One drag sample comes before each step, as a frame would deliver them. On every fourth
        // frame the sample is zero, which exercises the slowing down as well.
        lever->OnDrag({0.0f, fingerAt(frame++)});
        lever->Step(kFrame);
        benchmark::DoNotOptimize(lever->handlePosition);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_LeverFrame);

// The speed is the mean of the last five moving samples, and a still frame takes 30 off it. Drags
// of 1, 2 and 3 store speeds of 60, 120 and 180 and average 120; the still fourth frame lowers
// that to 90. The ring is kept, so a following drag of 5 averages 60, 120, 180 and 300 to 165.
void BM_PlainLeverArithmetic(benchmark::State& state) {
    std::array<float, 5> ring{};
    int index = 0;
    float average = 0.0f;
    float position = 0.0f;
    int frame = 0;
    for (auto _ : state) {
        const float down = -fingerAt(frame++);
        if (down != 0.0f) {
            ring[static_cast<size_t>(index)] = down / kFrame;
            index = (index + 1) % 5;
            float sum = 0.0f;
            int count = 0;
            for (float s : ring) {
                // Zero marks a slot not yet filled. Counting it would pull the average down during
                // the first few frames.
                if (s != 0.0f) {
                    sum += s;
                    ++count;
                }
            }
            average = count > 0 ? sum / static_cast<float>(count) : 0.0f;
        } else {
            average = std::max(average - 30.0f, 0.0f);
        }
        position += 1e-12f * average * kFrame;
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_PlainLeverArithmetic);

// Points around the wheel's centre, swinging back and forth over its right half.
std::vector<Engine::Vec2> wheelPath() {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < 360; ++i) {
        // Swings between 10 and 170 degrees, never reaching 0 or 180, so every point stays right
        // of the centre. One swing there and back takes about 126 points, so 360 points end
        // partway, near 40 degrees, and wrapping to the start jumps back to 10.
        const float degrees = 10.0f + 160.0f * (0.5f - 0.5f * std::cos(static_cast<float>(i) * 0.05f));
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        // The angle is measured from straight up, hence sine for x and cosine for y: 90 degrees
        // gives (600, 500).
        points.push_back({500.0f + 100.0f * std::sin(r), 500.0f + 100.0f * std::cos(r)});
    }
    return points;
}

void BM_WheelTurn(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Engine::SceneObject* object = Engine::SceneObject::Create("Wheel");
    auto* wheel = object->AddComponent<GachaSteer>();
    wheel->rotationDirection = GachaSteer::RotationDirection::EitherDirection;
    wheel->callbackType = GachaSteer::CallbackType::Never;
    wheel->centerPoint = {500.0f, 500.0f};
    wheel->rotateTarget = object->GetTransform();
    wheel->Initialize(nullptr, nullptr);
    wheel->EnableTrigger();
    const std::vector<Engine::Vec2> path = wheelPath();
    // The first Move below uses this same point again, since the index starts at 0; real movement
    // begins with the second iteration.
    wheel->Press(path[0]);
    size_t i = 0;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        wheel->Move(path[i++ % path.size()]);
        wheel->TurnTarget();
        benchmark::DoNotOptimize(wheel->currentWheelAngle);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_WheelTurn);

void BM_PlainWheelArithmetic(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Engine::Transform* target = Engine::SceneObject::Create("Wheel")->GetTransform();
    const std::vector<Engine::Vec2> path = wheelPath();
    const Engine::Vec2 centre{500.0f, 500.0f};
    const Engine::Vec2 up{0.0f, 1.0f};
    float prev = 0.0f;
    float angle = 0.0f;
    size_t i = 0;
    for (auto _ : state) {
        const Engine::Vec2 d = (path[i++ % path.size()] - centre).Normalized();
        // Rounding can leave the dot product of two unit vectors slightly outside -1 to 1, where
        // acos returns NaN, so it is clamped first.
        const float next = std::acos(std::clamp(Engine::Vec2::Dot(up, d), -1.0f, 1.0f)) * 180.0f /
                           std::numbers::pi_v<float>;
        const float cross = d.y * up.x - d.x * up.y;
        // The arc cosine has no side, so the sign of the cross product supplies it. On this path
        // d.x is positive and cross negative, so going from 10 to 12 degrees adds 2; left of the
        // centre the same change would subtract.
        angle += cross < 0.0f ? next - prev : prev - next;
        angle = std::clamp(angle, -180.0f, 180.0f);
        prev = next;
        // Writes to a real transform, so the baseline also pays for applying the rotation, not
        // just for working out the angle.
        target->SetLocalRotation(Engine::Quaternion::AngleAxis(angle, {0.0f, 0.0f, -1.0f}));
        benchmark::DoNotOptimize(angle);
    }
}
BENCHMARK(BM_PlainWheelArithmetic);

}  // namespace

BENCHMARK_MAIN();
