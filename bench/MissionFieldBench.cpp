// One frame of the pre-game's mission field, beside a baseline in the same run:
// - the field of a 20-mission page (20 spots with the marker, 50 decor objects on the ring, the page
//   strip), its content held off a whole spot so that the snap works every frame, the focus pass, the
//   ring's turn and scaling and the background's two layers turning with the scroll;
// - the same screen with the field's own components switched off and one bare component writing the
//   same transforms (the content's snapped position, the ring, decor scales and visibility, background
//   layers) from the numbers one field frame worked out beforehand.
// A steady frame of either should make no heap allocation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/pregame/field/CircleDeployer.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/field/FieldMissions.h"
#include "support/AllocationReport.h"
#include "support/HeadlessRun.h"

namespace {

using Brevant::App::PreGame::CircleDeployer;
using Brevant::App::PreGame::CurveLayout;
using Brevant::App::PreGame::FixedScrollRect;
using Brevant::App::PreGame::MissionFieldController;
using Brevant::App::PreGame::MissionFieldTemplate;
using Brevant::App::PreGame::MissionFieldView;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kOffSpot = -3 * FieldTests::kPitch - 60;

struct Field {
    MissionFieldView* view = nullptr;
    CurveLayout* layout = nullptr;
    CircleDeployer* ring = nullptr;
    Engine::Transform* front = nullptr;
    Engine::Transform* middle = nullptr;
};

Field buildField() {
    auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    Engine::SceneObject* made = MissionFieldTemplate::Make()->Instantiate(canvas->GetTransform());
    Field field;
    field.view = made->GetComponent<MissionFieldView>();
    field.layout = field.view->curveLayout.Get();
    field.ring = made->GetComponentInChildren<CircleDeployer>();
    field.front = Engine::SceneObject::Create("Front", canvas->GetTransform())->GetTransform();
    field.middle = Engine::SceneObject::Create("Middle", canvas->GetTransform())->GetTransform();
    field.view->bgFront = field.front;
    field.view->bgMiddle = field.middle;
    field.view->playSound = [](auto) {};
    auto args = Brevant::App::PreGame::ScenePreGameController::Args::CreatePreGame(
        nullptr, nullptr, Brevant::Define::GameDefine::GameMode::Mission, 1, nullptr, false, false, false);
    made->GetComponent<MissionFieldController>()->SetMissions(FieldTests::StageMissions(20, 3), *args, false, 3);
    Engine::Loop::StepFrames(5, kFrame);
    return field;
}

void BM_FieldFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    Field field = buildField();
    field.layout->SetContentX(kOffSpot);
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        // Held off a whole spot, so that the snap has work each frame.
        field.layout->SetContentX(kOffSpot);
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    benchmark::DoNotOptimize(field.front->LocalEulerAngles());
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

// Writes the transforms a field frame writes, from numbers read off the field beforehand.
class BareFieldMover : public Engine::Component {
public:
    struct Decor {
        Engine::Transform* transform;
        Engine::SceneObject* root;
        Engine::Vec3 scale;
        bool shown;
    };

    Engine::LayoutRect* content = nullptr;
    Engine::Transform* ring = nullptr;
    Engine::Vec3 ringAngles;
    Engine::Transform* front = nullptr;
    Engine::Transform* middle = nullptr;
    Engine::Vec3 frontAngles;
    Engine::Vec3 middleAngles;
    float contentX = 0;
    std::vector<Decor> decor;

protected:
    void OnLateUpdate() override {
        content->SetAnchoredPosition({contentX, content->AnchoredPosition().y});
        ring->SetLocalEulerAngles(ringAngles);
        for (const Decor& d : decor) {
            if (d.root->ActiveSelf() != d.shown) {
                d.root->SetActive(d.shown);
            }
            d.transform->SetLocalScale(d.scale);
        }
        front->SetLocalEulerAngles(frontAngles);
        middle->SetLocalEulerAngles(middleAngles);
    }
};

void BM_BareTransformFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    Field field = buildField();
    // One field frame from the held position gives the numbers the bare loop writes.
    field.layout->SetContentX(kOffSpot);
    Engine::Loop::Step(kFrame);
    auto* mover = field.view->GetSceneObject()->AddComponent<BareFieldMover>();
    mover->content = field.layout->GetTransform()->GetLayoutRect();
    mover->contentX = field.layout->ContentX();
    mover->ring = field.ring->GetTransform();
    mover->ringAngles = mover->ring->LocalEulerAngles();
    mover->front = field.front;
    mover->middle = field.middle;
    mover->frontAngles = field.front->LocalEulerAngles();
    mover->middleAngles = field.middle->LocalEulerAngles();
    for (std::size_t i = 0; i < field.ring->childList.size(); ++i) {
        Engine::SceneObject* root = field.ring->missionObjList[i]->mainRoot.Get();
        mover->decor.push_back(
            {field.ring->childList[i], root, field.ring->childList[i]->LocalScale(), root->ActiveSelf()});
    }
    field.layout->SetEnabled(false);
    field.ring->SetEnabled(false);
    field.view->fixedScrollRect->SetEnabled(false);
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        field.layout->SetContentX(kOffSpot);
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareTransformFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
