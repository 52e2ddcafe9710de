// A frame of a member's drag on the team edit page: the floating picture following the finger, the drop
// test under the finger and the three member slots' long-press timers (one slot held), beside a plain
// loop that places one transform and tests the point against three rectangles, in the same program.
// Every heap allocation is counted; a drag frame should make none.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Session.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/events/PointerHit.h"
#include "engine/input/Input.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/loop/Loop.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/Member.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "scenes/teamedit/shared/UIDraggingMember.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "support/AllocationReport.h"

namespace {

using Brevant::Scenes::TeamEdit::PageTeamEditTemplate;
using Brevant::Scenes::TeamEdit::UIDraggingMember;
using Brevant::Scenes::TeamEdit::UITeamEditMember;
using Brevant::Scenes::TeamEdit::UIUnitEditModel;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFinger = 1;

// The three slots on an overlay canvas the size of the reference screen, as the page lays them.
std::array<UITeamEditMember*, 3> slotsOnCanvas() {
    Engine::SceneObject* root = Engine::SceneObject::Create("Page");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({PageTeamEditTemplate::Width, PageTeamEditTemplate::Height});
    root->AddComponent<Engine::CanvasHitTest>();
    Engine::LayoutRect::Ensure(root);
    const auto made = PageTeamEditTemplate::MakeMember();
    std::array<UITeamEditMember*, 3> slots{};
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* slot = made->Instantiate(root->GetTransform());
        Engine::LayoutRect::Ensure(slot)->SetAnchoredPosition({-205.0f + 205.0f * static_cast<float>(i), 330.0f});
        slots[static_cast<std::size_t>(i)] = slot->GetComponent<UITeamEditMember>();
        slots[static_cast<std::size_t>(i)]->Init(i, [](std::int32_t) {}, i == 0);
    }
    return slots;
}

Engine::Vec2 middleOf(const UITeamEditMember& slot) {
    const auto corners = slot.GetTransform()->Find(PageTeamEditTemplate::DropAreaName)->GetLayoutRect()->WorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

void BM_TeamEditDragFrame(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    const std::array<UITeamEditMember*, 3> slots = slotsOnCanvas();
    Engine::Loop::StepFrames(2, kFrame);
    const Engine::Vec2 at = middleOf(*slots[1]);
    // The finger rests on the first support's slot, which counts its long press.
    Engine::Input::InjectTouchDown(kFinger, at.x, at.y);
    Engine::Loop::Step(kFrame);
    Brevant::App::ClientData::Member member(20001201, 101);
    auto* dragging = Engine::SceneObject::Create("Dragging")->AddComponent<UIDraggingMember>();
    dragging->Init(nullptr, member, at, [](Brevant::App::ClientData::Member&, Engine::Vec2) {}, [] { return false; });
    std::vector<Engine::PointerHit> hits;
    hits.reserve(16);
    std::int64_t found = 0;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        dragging->Step();
        found += UIUnitEditModel::CheckHitRaycast(at, hits) != nullptr;
        for (UITeamEditMember* slot : slots) {
            slot->StepLongPress(kFrame);
        }
        benchmark::DoNotOptimize(found);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    if (found != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("the drop test missed the slot under the finger");
    }
}
BENCHMARK(BM_TeamEditDragFrame);

void BM_PlainPlaceAndThreeRectangles(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Engine::Transform* picture = Engine::SceneObject::Create("Picture")->GetTransform();
    const std::array<Engine::Rect, 3> rects{Engine::Rect{100.0f, 900.0f, 270.0f, 430.0f},
                                            Engine::Rect{395.0f, 900.0f, 270.0f, 430.0f},
                                            Engine::Rect{690.0f, 900.0f, 270.0f, 430.0f}};
    const Engine::Vec2 at{530.0f, 1100.0f};
    std::int64_t found = 0;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        picture->SetPosition({at.x, at.y, UIDraggingMember::Depth});
        for (const Engine::Rect& rect : rects) {
            found += rect.Contains(at) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_PlainPlaceAndThreeRectangles);

}  // namespace

BENCHMARK_MAIN();
