#include "scenes/events/shared/UIEventMacaronTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Events {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 PageSize{750.0f, 1334.0f};
constexpr Engine::Color ChanceTimeColor{0.98f, 0.78f, 0.25f, 1.0f};
constexpr Engine::Color PanelColor{1.0f, 0.94f, 0.96f, 0.95f};
constexpr Engine::Color GaugeGroundColor{0.55f, 0.42f, 0.46f, 1.0f};
constexpr Engine::Color GaugeColor{0.96f, 0.52f, 0.66f, 1.0f};
constexpr Engine::Color CoverColor{0.0f, 0.0f, 0.0f, 0.01f};
constexpr Engine::Color NextColor{0.45f, 0.75f, 0.95f, 1.0f};
constexpr Engine::Vec2 PanelSize{680.0f, 230.0f};
constexpr Engine::Vec2 GaugeSize{440.0f, 28.0f};

// A button bound to an operation of the page, for as long as the page lives.
template <typename Handler>
void bindMacaronTemplateButton(Engine::SceneObject* object, UIEventMacaronController* page, Handler handler) {
    object->AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<UIEventMacaronController>(page),
                                                           handler] {
        if (owner) {
            handler(*owner);
        }
    });
}

// The mission panel: goal, number and reward count over the piece gauge with its count-up, the skip
// cover over the whole panel and the next button under it.
void makeMacaronMissionPanel(Engine::SceneObject& root, UIEventMacaronController* page, UIEventMacaronView* view) {
    Engine::Transform* panel =
        P::Image("MissionPanel", root.GetTransform(), {0.0f, 330.0f}, PanelSize, PanelColor)->GetTransform();
    P::Text("MissionNoLabel", panel, {-250.0f, 80.0f}, {150.0f, 40.0f}, 24)->SetText(UIEventMacaronTemplate::MissionLabel);
    view->textMissionNo = P::Text("MissionNo", panel, {-150.0f, 80.0f}, {80.0f, 40.0f}, 30);
    view->textMissionInfo = P::Text("MissionInfo", panel, {10.0f, 30.0f}, {620.0f, 50.0f}, 26);
    view->rewardCount = P::Text("RewardCount", panel, {270.0f, 80.0f}, {110.0f, 40.0f}, 26);
    Engine::Transform* ground =
        P::Image("GaugeGround", panel, {-60.0f, -30.0f}, GaugeSize, GaugeGroundColor)->GetTransform();
    Engine::LayoutRect* gauge = P::Image("Gauge", ground, {}, GaugeSize, GaugeColor)->GetComponent<Engine::LayoutRect>();
    gauge->SetAnchorMin({0.0f, 0.0f});
    gauge->SetAnchorMax({0.0f, 1.0f});
    gauge->SetOffsetMin({0.0f, 0.0f});
    gauge->SetOffsetMax({0.0f, 0.0f});
    view->rectGauge = gauge;
    Engine::Transform* count = P::Rect("CountUp", panel, {230.0f, -30.0f}, {180.0f, 50.0f})->GetTransform();
    view->countUpObject.Root = count->GetSceneObject();
    view->countUpObject.TextTotal = P::Centred(P::Text("Total", count, {-40.0f, 0.0f}, {90.0f, 50.0f}, 34));
    view->countUpObject.TextMax = P::Text("Max", count, {50.0f, 0.0f}, {90.0f, 50.0f}, 26);
    Engine::SceneObject* cover = P::Image("SkipCover", panel, {}, PanelSize, CoverColor)->GetSceneObject();
    bindMacaronTemplateButton(cover, page, [](UIEventMacaronController& owner) { owner.OnClickSkip(); });
    view->objSkipCover = cover;
    Engine::SceneObject* next = P::Image("NextButton", panel, {0.0f, -92.0f}, {220.0f, 60.0f}, NextColor)->GetSceneObject();
    P::Centred(P::Text("Text", next->GetTransform(), {}, {210.0f, 56.0f}, 28))->SetText(UIEventMacaronTemplate::NextText);
    bindMacaronTemplateButton(next, page, [](UIEventMacaronController& owner) { owner.OnClickNext(); });
    view->nodeHide = next;
}

}  // namespace

std::shared_ptr<Engine::Template> UIEventMacaronTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta(PageSize);
        auto* page = root.AddComponent<UIEventMacaronController>();
        auto* view = root.AddComponent<UIEventMacaronView>();
        page->view = view;
        makeMacaronMissionPanel(root, page, view);
        Engine::SceneObject* chance = P::Image("ChanceTimeButton", root.GetTransform(), {262.0f, -460.0f},
                                               {180.0f, 90.0f}, ChanceTimeColor)
                                          ->GetSceneObject();
        Engine::TextWidget* label = P::Text("Text", chance->GetTransform(), {}, {170.0f, 80.0f}, 24);
        Engine::TextStyle style = label->Style();
        style.alignment = Engine::TextAlignment::MiddleCenter;
        label->SetStyle(style);
        label->SetText(ChanceTimeText);
        bindMacaronTemplateButton(chance, page,
                                  [](UIEventMacaronController& owner) { owner.OnClickChanceTimeSchedule(); });
        view->buttonChanceTime = chance->GetComponent<UI::UIButton>();
    });
}

}  // namespace Brevant::Scenes::Events
