// One frame of the pre-game's mission field, beside a baseline in the same run:
// - the field of a 20-mission page (20 spots with the marker, 50 decor objects on the ring, the page
//   strip), its content held off a whole spot so that the snap works every frame, the focus pass, the
//   ring's turn and scaling and the background's two layers turning with the scroll;
// - the same screen with the field's own components switched off and one bare component writing the
//   same transforms (the content's snapped position, the ring, decor scales and visibility, background
//   layers) from the numbers one field frame worked out beforehand.
// Each is timed with the content held still (/0) and moving to and fro (/1). A steady frame of either
// should make no heap allocation.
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
    auto args = Brevant::App::PreGame::ScenePreGameArgs::CreatePreGame(
        nullptr, nullptr, Brevant::Define::GameDefine::GameMode::Mission, 1, nullptr, false, false, false);
    made->GetComponent<MissionFieldController>()->SetMissions(FieldTests::StageMissions(20, 3), *args, false, 3);
    Engine::Loop::StepFrames(5, kFrame);
    return field;
}

// Where the frames hold the content, one after another: /0 holds it at one place off a spot, so that the
// snap has work each frame while the ring stands still; /1 moves it between two places over the same
// spot each frame, so that the ring turns and the shown decor objects change their scales while the
// focus stays.
std::vector<float> heldPlaces(const benchmark::State& state) {
    if (state.range(0) == 0) {
        return {kOffSpot};
    }
    return {kOffSpot, kOffSpot + 0.2f * FieldTests::kPitch};
}

void BM_FieldFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    Field field = buildField();
    const std::vector<float> places = heldPlaces(state);
    for (float x : places) {
        field.layout->SetContentX(x);
        Engine::Loop::StepFrames(3, kFrame);
    }
    TestSupport::AllocationMeter meter;
    std::size_t frame = 0;
    for (auto _ : state) {
        field.layout->SetContentX(places[frame++ % places.size()]);
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    benchmark::DoNotOptimize(field.front->LocalEulerAngles());
}
BENCHMARK(BM_FieldFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Writes the transforms a field frame writes, from numbers read off the field beforehand.
class BareFieldMover : public Engine::Component {
public:
    struct Decor {
        Engine::Transform* transform;
        Engine::SceneObject* root;
        Engine::Vec3 scale;
        bool shown;
    };
    // What one frame writes.
    struct Frame {
        float contentX = 0;
        Engine::Vec3 ringAngles;
        Engine::Vec3 frontAngles;
        Engine::Vec3 middleAngles;
        std::vector<Decor> decor;
    };

    Engine::LayoutRect* content = nullptr;
    Engine::Transform* ring = nullptr;
    Engine::Transform* front = nullptr;
    Engine::Transform* middle = nullptr;
    std::vector<Frame> frames;

protected:
    void OnLateUpdate() override {
        const Frame& f = frames[next++ % frames.size()];
        content->SetAnchoredPosition({f.contentX, content->AnchoredPosition().y});
        ring->SetLocalEulerAngles(f.ringAngles);
        for (const Decor& d : f.decor) {
            if (d.root->ActiveSelf() != d.shown) {
                d.root->SetActive(d.shown);
            }
            d.transform->SetLocalScale(d.scale);
        }
        front->SetLocalEulerAngles(f.frontAngles);
        middle->SetLocalEulerAngles(f.middleAngles);
    }

private:
    std::size_t next = 0;
};

BareFieldMover::Frame frameOf(const Field& field) {
    BareFieldMover::Frame frame;
    frame.contentX = field.layout->ContentX();
    frame.ringAngles = field.ring->GetTransform()->LocalEulerAngles();
    frame.frontAngles = field.front->LocalEulerAngles();
    frame.middleAngles = field.middle->LocalEulerAngles();
    for (std::size_t i = 0; i < field.ring->childList.size(); ++i) {
        Engine::SceneObject* root = field.ring->missionObjList[i]->mainRoot.Get();
        frame.decor.push_back(
            {field.ring->childList[i], root, field.ring->childList[i]->LocalScale(), root->ActiveSelf()});
    }
    return frame;
}

void BM_BareTransformFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    Field field = buildField();
    const std::vector<float> places = heldPlaces(state);
    auto* mover = field.view->GetSceneObject()->AddComponent<BareFieldMover>();
    mover->SetEnabled(false);
    // One field frame from each held place gives the numbers the bare loop writes.
    for (float x : places) {
        field.layout->SetContentX(x);
        Engine::Loop::Step(kFrame);
        mover->frames.push_back(frameOf(field));
    }
    mover->content = field.layout->GetTransform()->GetLayoutRect();
    mover->ring = field.ring->GetTransform();
    mover->front = field.front;
    mover->middle = field.middle;
    field.layout->SetEnabled(false);
    field.ring->SetEnabled(false);
    field.view->fixedScrollRect->SetEnabled(false);
    mover->SetEnabled(true);
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    std::size_t frame = 0;
    for (auto _ : state) {
        field.layout->SetContentX(places[frame++ % places.size()]);
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareTransformFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
