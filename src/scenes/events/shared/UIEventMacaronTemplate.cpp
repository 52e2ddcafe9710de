/*
 * Builds the macaron event page in code: the root gets the controller and the view, then each
 * block is made and its parts are stored in the view's fields. The view later finds its texts,
 * gauge, marks and buttons through those fields, so a part left out here leaves its field unset.
 * Taps go the other way, from a button to a method of the controller. Parts that belong to a
 * special state, such as free play, a clear or the event's end, are created hidden.
 */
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

// Positions count from the centre of the parent, with y upward, so x runs from -375 to 375 and y
// from -667 to 667 on the page.
constexpr Engine::Vec2 PageSize{750.0f, 1334.0f};
constexpr Engine::Color ChanceTimeColor{0.98f, 0.78f, 0.25f, 1.0f};
constexpr Engine::Color PanelColor{1.0f, 0.94f, 0.96f, 0.95f};
constexpr Engine::Color GaugeGroundColor{0.55f, 0.42f, 0.46f, 1.0f};
constexpr Engine::Color GaugeColor{0.96f, 0.52f, 0.66f, 1.0f};
// Almost transparent: the panel stays visible through the cover that takes the skip tap.
constexpr Engine::Color CoverColor{0.0f, 0.0f, 0.0f, 0.01f};
constexpr Engine::Color NextColor{0.45f, 0.75f, 0.95f, 1.0f};
constexpr Engine::Color StepGroundColor{0.80f, 0.70f, 0.74f, 1.0f};
constexpr Engine::Color StepColor{0.98f, 0.45f, 0.60f, 1.0f};
constexpr Engine::Color HighlightColor{1.0f, 0.95f, 0.55f, 0.9f};
constexpr Engine::Color ClearColor{0.98f, 0.35f, 0.50f, 0.92f};
constexpr Engine::Color OverColor{0.10f, 0.08f, 0.10f, 0.72f};
constexpr Engine::Color LightTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Vec2 PanelSize{680.0f, 230.0f};
constexpr Engine::Vec2 StepSize{56.0f, 56.0f};
// One step per mission of a group of five; makeMacaronExtraBlock creates as many icons as this
// says.
constexpr int StepCount = 5;
constexpr Engine::Vec2 GaugeSize{440.0f, 28.0f};

// A button bound to an operation of the page, for as long as the page lives.
template <typename Handler>
void bindMacaronTemplateButton(Engine::SceneObject* object, UIEventMacaronController* page, Handler handler) {
    // Adds the UIButton itself, so call it once per object. Code that needs the button afterwards
    // gets it with GetComponent, which has to come after this call.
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
    // The three blocks stack without touching: this panel covers y 215 to 445, the extra block 95
    // to 205 and the bonus block -8 to 88. A change of height or position in one has to respect
    // these gaps of 10 and 7.
    Engine::Transform* panel =
        P::Image("MissionPanel", root.GetTransform(), {0.0f, 330.0f}, PanelSize, PanelColor)->GetTransform();
    // Groups the label, number and goal, so that the view can switch them off with one object. The
    // reward count and the gauge hang on the panel instead and are not affected.
    Engine::Transform* normal = P::Rect("Normal", panel, {}, PanelSize)->GetTransform();
    view->objNormal = normal->GetSceneObject();
    P::Text("MissionNoLabel", normal, {-250.0f, 80.0f}, {150.0f, 40.0f}, 24)->SetText(UIEventMacaronTemplate::MissionLabel);
    view->textMissionNo = P::Text("MissionNo", normal, {-150.0f, 80.0f}, {80.0f, 40.0f}, 30);
    view->textMissionInfo = P::Text("MissionInfo", normal, {10.0f, 30.0f}, {620.0f, 50.0f}, 26);
    // Lies over the same upper part of the panel as the texts of Normal, y 5 to 105, so the two
    // groups are meant to alternate. It starts hidden, with Normal shown.
    Engine::Transform* waiting = P::Rect("WaitOpen", panel, {0.0f, 55.0f}, {640.0f, 100.0f})->GetTransform();
    view->objWaitOpen = waiting->GetSceneObject();
    view->objWaitOpen->SetActive(false);
    view->textClearedComment = P::Centred(P::Text("ClearedComment", waiting, {}, {640.0f, 100.0f}, 24));
    view->rewardCount = P::Text("RewardCount", panel, {270.0f, 80.0f}, {110.0f, 40.0f}, 26);
    Engine::Transform* ground =
        P::Image("GaugeGround", panel, {-60.0f, -30.0f}, GaugeSize, GaugeGroundColor)->GetTransform();
    Engine::LayoutRect* gauge = P::Image("Gauge", ground, {}, GaugeSize, GaugeColor)->GetComponent<Engine::LayoutRect>();
    // Pins the bar to the left edge of its ground over the full height. With both x anchors at 0
    // and all offsets at 0 its width is zero, whatever size it was created with, so the gauge
    // starts empty. A right anchor of 0.5, for example, would make it 220 wide on the ground's
    // 440.
    gauge->SetAnchorMin({0.0f, 0.0f});
    gauge->SetAnchorMax({0.0f, 1.0f});
    gauge->SetOffsetMin({0.0f, 0.0f});
    gauge->SetOffsetMax({0.0f, 0.0f});
    view->rectGauge = gauge;
    Engine::Transform* count = P::Rect("CountUp", panel, {230.0f, -30.0f}, {180.0f, 50.0f})->GetTransform();
    // The root lets the view show or hide the total and the maximum together.
    view->countUpObject.Root = count->GetSceneObject();
    view->countUpObject.TextTotal = P::Centred(P::Text("Total", count, {-40.0f, 0.0f}, {90.0f, 50.0f}, 34));
    view->countUpObject.TextMax = P::Text("Max", count, {50.0f, 0.0f}, {90.0f, 50.0f}, 26);
    // Has the same place and size as the count-up, so it stands in for the numbers and starts
    // hidden.
    Engine::SceneObject* freePlay =
        P::Image("FreePlay", panel, {230.0f, -30.0f}, {180.0f, 50.0f}, GaugeColor)->GetSceneObject();
    P::Centred(P::Text("Text", freePlay->GetTransform(), {}, {180.0f, 50.0f}, 24, LightTextColor))
        ->SetText(UIEventMacaronTemplate::FreePlayText);
    freePlay->SetActive(false);
    view->objFreePlay = freePlay;
    // Centred on the panel and hidden at first; the view receives it as clearRewardAnim.
    Engine::SceneObject* clear = P::Image("ClearMark", panel, {}, {300.0f, 90.0f}, ClearColor)->GetSceneObject();
    P::Centred(P::Text("Text", clear->GetTransform(), {}, {300.0f, 90.0f}, 44, LightTextColor))
        ->SetText(UIEventMacaronTemplate::ClearText);
    clear->SetActive(false);
    view->clearRewardAnim = clear;
    // As large as the panel, so a tap anywhere on it counts as a skip. It is created after the
    // panel's contents and before the next button.
    Engine::SceneObject* cover = P::Image("SkipCover", panel, {}, PanelSize, CoverColor)->GetSceneObject();
    bindMacaronTemplateButton(cover, page, [](UIEventMacaronController& owner) { owner.OnClickSkip(); });
    view->objSkipCover = cover;
    // Spans y -122 to -62 and so shares most of its area with the skip cover, which ends at -115.
    // Keep it created after the cover, and mind both when changing which of them is active.
    Engine::SceneObject* next = P::Image("NextButton", panel, {0.0f, -92.0f}, {220.0f, 60.0f}, NextColor)->GetSceneObject();
    P::Centred(P::Text("Text", next->GetTransform(), {}, {210.0f, 56.0f}, 28))->SetText(UIEventMacaronTemplate::NextText);
    bindMacaronTemplateButton(next, page, [](UIEventMacaronController& owner) { owner.OnClickNext(); });
    view->nodeHide = next;
}

// The extra block under the panel: the group of five's reward with its highlight, and one step per
// mission of the group, each lit over its ground.
void makeMacaronExtraBlock(Engine::SceneObject& root, UIEventMacaronView* view) {
    Engine::Transform* block = P::Image("SpMissionBlock", root.GetTransform(), {0.0f, 150.0f},
                                        {680.0f, 110.0f}, PanelColor)
                                   ->GetTransform();
    view->objSpMissionBlock = block->GetSceneObject();
    P::Text("Label", block, {-200.0f, 0.0f}, {240.0f, 60.0f}, 24)->SetText(UIEventMacaronTemplate::ExtraLabel);
    for (int i = 0; i < StepCount; ++i) {
        // Centres fall at x -20, 44, 108, 172 and 236. A pitch of 64 with icons 56 wide leaves
        // gaps of 8.
        const Engine::Vec2 at{-20.0f + 64.0f * static_cast<float>(i), 0.0f};
        Engine::Transform* ground = P::Image("StepGround", block, at, StepSize, StepGroundColor)->GetTransform();
        // The lit icon is a child of its ground, so hiding it uncovers the ground. The list is
        // filled from left to right, so index 0 is the leftmost step.
        view->listSpProgressIcon.push_back(P::Image("Step", ground, {}, StepSize, StepColor));
    }
    // Created before the reward picture and 16 larger, which leaves a rim of 8 around it on each
    // side.
    view->objSpMissionRewardBg =
        P::Image("RewardHighlight", block, {280.0f, 0.0f}, {104.0f, 104.0f}, HighlightColor)->GetSceneObject();
    view->objSpMissionRewardBg->SetActive(false);
    view->imageSpMissionRewardItem = P::Picture("RewardItem", block, {280.0f, 0.0f}, {88.0f, 88.0f});
    // An empty holder with the place and size of the picture above, for a reward shown as a card.
    view->transCardSp = P::Rect("RewardCard", block, {280.0f, 0.0f}, {88.0f, 88.0f})->GetTransform();
}

// The bonus-stage block between the extra block and the pre-game's lower half: the cleared count, the
// opening terms, the next stage's reward and the challenge button.
void makeMacaronBonusBlock(Engine::SceneObject& root, UIEventMacaronController* page, UIEventMacaronView* view) {
    Engine::Transform* block = P::Image("BonusStageBlock", root.GetTransform(), {0.0f, 40.0f}, {680.0f, 96.0f},
                                        PanelColor)
                                   ->GetTransform();
    view->objBonusStageBlock = block->GetSceneObject();
    P::Text("Label", block, {-220.0f, 18.0f}, {220.0f, 40.0f}, 24)->SetText(UIEventMacaronTemplate::BonusLabel);
    view->textBonusStageClear = P::Text("Clear", block, {-220.0f, -22.0f}, {220.0f, 40.0f}, 24);
    // Only the text sits inside, so hiding this object removes the opening terms and leaves the
    // count and the reward alone.
    Engine::Transform* terms = P::Rect("OpenTerms", block, {20.0f, 0.0f}, {220.0f, 90.0f})->GetTransform();
    view->objBonusOpenTerms = terms->GetSceneObject();
    view->textBonusOpenTerms = P::Centred(P::Text("Text", terms, {}, {220.0f, 90.0f}, 20));
    // Holds both the picture and the card holder, so objBonusItem shows or hides the reward
    // whichever of the two is used.
    Engine::Transform* item = P::Rect("Item", block, {170.0f, 0.0f}, {80.0f, 80.0f})->GetTransform();
    view->objBonusItem = item->GetSceneObject();
    view->imageBonusItem = P::Picture("Icon", item, {}, {80.0f, 80.0f});
    view->transCardBonus = P::Rect("Card", item, {}, {80.0f, 80.0f})->GetTransform();
    // Shares its centre and width with the opening terms and starts hidden, so the two should not
    // be shown together.
    Engine::SceneObject* all = P::Image("AllClear", block, {20.0f, 0.0f}, {220.0f, 60.0f}, GaugeColor)->GetSceneObject();
    all->SetActive(false);
    view->objBonusAllClear = all;
    Engine::SceneObject* challenge =
        P::Image("Challenge", block, {270.0f, 0.0f}, {110.0f, 70.0f}, NextColor)->GetSceneObject();
    P::Centred(P::Text("Text", challenge->GetTransform(), {}, {110.0f, 70.0f}, 24))
        ->SetText(UIEventMacaronTemplate::BonusChallengeText);
    bindMacaronTemplateButton(challenge, page,
                              [](UIEventMacaronController& owner) { owner.OnClickMacaronBonusChallenge(); });
    // Works only after the bind call above, which is what adds the UIButton to this object.
    view->buttonBonusStage = challenge->GetComponent<UI::UIButton>();
}

// The overlay over the whole page once the event is over.
void makeMacaronOverOverlay(Engine::SceneObject& root, UIEventMacaronView* view) {
    // Has the full page size and lies at the page's centre, so it covers every block. It is hidden
    // until the view enables it through eventFinishedImage.
    Engine::SceneObject* over = P::Image("EventFinished", root.GetTransform(), {}, PageSize, OverColor)->GetSceneObject();
    P::Centred(P::Text("Text", over->GetTransform(), {0.0f, 120.0f}, {600.0f, 80.0f}, 40, LightTextColor))
        ->SetText(UIEventMacaronTemplate::FinishedText);
    over->SetActive(false);
    view->eventFinishedImage = over;
}

}  // namespace

std::shared_ptr<Engine::Template> UIEventMacaronTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta(PageSize);
        // The controller has to sit on the root itself, because the page's Open looks for it on
        // the placed object.
        auto* page = root.AddComponent<UIEventMacaronController>();
        auto* view = root.AddComponent<UIEventMacaronView>();
        // Open sets up the model, the state listener and the first drawing only when this is set.
        page->view = view;
        makeMacaronExtraBlock(root, view);
        makeMacaronMissionPanel(root, page, view);
        makeMacaronBonusBlock(root, page, view);
        // Mirrors the ranking button below: both are 180 wide, centred at x 262 and -262, which
        // leaves 23 to the page's edge.
        Engine::SceneObject* chance = P::Image("ChanceTimeButton", root.GetTransform(), {262.0f, -460.0f},
                                               {180.0f, 90.0f}, ChanceTimeColor)
                                          ->GetSceneObject();
        Engine::TextWidget* label = P::Text("Text", chance->GetTransform(), {}, {170.0f, 80.0f}, 24);
        // This is a copy of the label's style, so the new alignment takes effect only through
        // SetStyle.
        Engine::TextStyle style = label->Style();
        style.alignment = Engine::TextAlignment::MiddleCenter;
        label->SetStyle(style);
        label->SetText(ChanceTimeText);
        bindMacaronTemplateButton(chance, page,
                                  [](UIEventMacaronController& owner) { owner.OnClickChanceTimeSchedule(); });
        view->buttonChanceTime = chance->GetComponent<UI::UIButton>();
        Engine::SceneObject* ranking = P::Image("RankingButton", root.GetTransform(), {-262.0f, -460.0f},
                                                {180.0f, 90.0f}, ChanceTimeColor)
                                           ->GetSceneObject();
        P::Centred(P::Text("Text", ranking->GetTransform(), {}, {170.0f, 80.0f}, 24))->SetText(RankingText);
        bindMacaronTemplateButton(ranking, page, [](UIEventMacaronController& owner) { owner.OnClickRanking(); });
        // Made last, after all blocks and buttons, as the overlay has to lie over them.
        makeMacaronOverOverlay(root, view);
    });
}

}  // namespace Brevant::Scenes::Events
