/*
 * Builds the daily mission part in code and binds its nodes to DailyMissionView. Make returns a
 * template whose lambda sizes the root, adds the view and then creates the mission group, the
 * all-clear group, the marks and the reward-up mark, storing each in the view field that switches
 * it later. The small helpers above it keep sizes and layout the same across the parts. Texts that
 * depend on the mission stay unset until InitDailyMission fills them.
 */
#include "scenes/result/missions/DailyMissionViewTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/result/missions/DailyMissionView.h"
#include "scenes/result/missions/TemplateParts.h"

namespace Brevant::App::ClientData::Mission {
namespace {

constexpr float PartWidth = 600.0f;
constexpr float GaugeWidth = 440.0f;
constexpr float MarkSide = 40.0f;
constexpr Engine::Color GaugeBack{0.25f, 0.25f, 0.3f, 1.0f};
constexpr Engine::Color GaugeFill{0.4f, 0.8f, 0.45f, 1.0f};
constexpr Engine::Color MarkColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Engine::Color SlotColor{0.35f, 0.35f, 0.4f, 1.0f};
constexpr Engine::Color RewardUpColor{0.9f, 0.3f, 0.35f, 1.0f};

using Parts = Scenes::GameResult::TemplateParts;

Engine::SceneObject* dailyPart(const std::string& name, Engine::Transform* parent, float width,
                               float height) {
    return Parts::Sized(name, parent, width, height);
}

template <class Layout>
void stack(Engine::SceneObject& part) {
    // The root, the mission group and the mark row all take their layout from here, so they share
    // one value for it.
    Parts::Stacked<Layout>(&part, 8.0f);
}

Engine::TextWidget* dailyLabel(const std::string& name, Engine::Transform* parent, float width) {
    return dailyPart(name, parent, width, 36.0f)->AddComponent<Engine::TextWidget>();
}

Engine::SliderWidget* gauge(Engine::Transform* parent) {
    return Parts::Gauge(parent, GaugeWidth, GaugeBack, GaugeFill);
}

// Adds ClearMarks entries to missionClear in index order, which is the order in which
// InitDailyMission numbers the missions; entry 0 belongs to the first one.
void clearMarks(DailyMissionView& view, Engine::Transform* parent) {
    Engine::SceneObject* marks = dailyPart("Marks", parent, PartWidth, MarkSide);
    stack<Engine::RowLayout>(*marks);
    for (int i = 0; i < DailyMissionViewTemplate::ClearMarks; ++i) {
        // The slot stays while its mark hides, so the marks keep their places.
        Engine::SceneObject* slot =
            dailyPart("Slot" + std::to_string(i), marks->GetTransform(), MarkSide, MarkSide);
        slot->AddComponent<Engine::ImageWidget>()->SetColor(SlotColor);
        Engine::SceneObject* mark = dailyPart("Clear", slot->GetTransform(), MarkSide, MarkSide);
        mark->AddComponent<Engine::ImageWidget>()->SetColor(MarkColor);
        mark->SetActive(false);
        view.missionClear.emplace_back(mark);
    }
}

}  // namespace

std::shared_ptr<Engine::Template> DailyMissionViewTemplate::Make() {
    // The lambda captures nothing and works only on the root it gets, so each root ends up with a
    // view bound to its own nodes.
    return std::make_shared<Engine::Template>("DailyMissionView", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(PartWidth, 200.0f);
        stack<Engine::ColumnLayout>(root);
        auto* view = root.AddComponent<DailyMissionView>();
        Engine::Transform* top = root.GetTransform();

        Engine::SceneObject* group = dailyPart("DailyMission", top, PartWidth, 100.0f);
        stack<Engine::ColumnLayout>(*group);
        view->dailyMissionGroup = group;
        view->dailyMissionText = dailyLabel("Description", group->GetTransform(), PartWidth);
        view->dailySlider = gauge(group->GetTransform());
        view->dailySliderText = dailyLabel("Progress", group->GetTransform(), PartWidth);

        Engine::SceneObject* allClear = dailyPart("DailyMissionClear", top, PartWidth, 100.0f);
        dailyLabel("AllClear", allClear->GetTransform(), PartWidth)->SetText(Localizer::LocalizeUtil::GetString("GameResult_DailyComplete"));
        // Starts as the hidden counterpart of the mission group; SetDailyAllClear swaps the two.
        allClear->SetActive(false);
        view->dailyMissionClearGroup = allClear;

        // The clear marks and the reward-up mark hang on the root, not in the mission group, so
        // swapping the groups leaves them alone.
        clearMarks(*view, top);
        Engine::SceneObject* rewardUp = dailyPart("DailyRewardUp", top, 120.0f, 32.0f);
        rewardUp->AddComponent<Engine::ImageWidget>()->SetColor(RewardUpColor);
        dailyLabel("Up", rewardUp->GetTransform(), 120.0f)->SetText(Localizer::LocalizeUtil::GetString("GameResult_RewardUp"));
        // Hidden until InitDailyMission finds a campaign daily mission.
        rewardUp->SetActive(false);
        view->objDailyRewardUp = rewardUp;
    });
}

}  // namespace Brevant::App::ClientData::Mission
