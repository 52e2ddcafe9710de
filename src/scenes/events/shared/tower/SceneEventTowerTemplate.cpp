/*
 * Builds the tower event page in code: Make returns a template whose callback fills a given root
 * object. The callback adds the controller and the view, links them, then creates the parts from
 * the tower background up to the tap cover. The helpers store the parts that change later in the
 * view's public fields and connect the buttons to the view or, through it, to the controller. Text
 * and visibility that depend on the event or the mission are left to the view's Init and its
 * setters.
 */
#include "scenes/events/shared/tower/SceneEventTowerTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/SceneEventTowerClearAnimView.h"
#include "scenes/events/shared/tower/SceneEventTowerView.h"
#include "scenes/events/shared/tower/UIEventTowerSpotTemplate.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 PageSize{750.0f, 1334.0f};
constexpr Engine::Color PanelColor{1.0f, 0.97f, 0.90f, 0.95f};
constexpr Engine::Color GaugeGroundColor{0.45f, 0.40f, 0.36f, 1.0f};
constexpr Engine::Color GaugeColor{0.98f, 0.72f, 0.22f, 1.0f};
// Alpha 0, so the tap area over the mission panel and the three step gauges draw nothing of their
// own.
constexpr Engine::Color StepColor{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Engine::Color ButtonColor{0.32f, 0.55f, 0.92f, 1.0f};
constexpr Engine::Color HardColor{0.80f, 0.22f, 0.28f, 1.0f};
constexpr Engine::Color BadgeColor{0.92f, 0.20f, 0.22f, 1.0f};
// Alpha 0.01 keeps the page visible under the two full-page covers that use this colour.
constexpr Engine::Color CoverColor{0.0f, 0.0f, 0.0f, 0.01f};
constexpr Engine::Color ShowColor{0.10f, 0.10f, 0.20f, 0.85f};
constexpr Engine::Color LightText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Vec2 PanelSize{700.0f, 250.0f};
constexpr Engine::Vec2 GaugeSize{420.0f, 24.0f};

// Makes an image with a UIButton on it and returns its object, so a caller can hang more parts on
// it or keep it for hiding. The handler takes the view by reference; the click holds the view
// through a Ref and tests it first, so a click with no view left does nothing.
template <typename Handler>
Engine::SceneObject* towerPageButton(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                     Engine::Vec2 size, Engine::Color color, const std::string& caption,
                                     SceneEventTowerView* view, Handler handler) {
    Engine::SceneObject* object = P::Image(name, parent, at, size, color)->GetSceneObject();
    // An empty caption adds no text child. The hard and draw buttons use this to put their own
    // changing text or picture on the button.
    if (!caption.empty()) {
        P::Centred(P::Text("Text", object->GetTransform(), {}, size, 24, LightText))->SetText(caption);
    }
    object->AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<SceneEventTowerView>(view), handler] {
        if (owner) {
            handler(*owner);
        }
    });
    return object;
}

// Makes the part fill its parent: anchors on opposite corners tie it to the parent's size, and
// zero offsets leave no margin, whatever size it had before. Returns the same rect so the call can
// be chained.
Engine::LayoutRect* stretchTowerPagePart(Engine::LayoutRect* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

void makeTowerMissionPanel(Engine::Transform* root, SceneEventTowerView* view) {
    Engine::Transform* panel = P::Image("MissionPanel", root, {0.0f, 500.0f}, PanelSize, PanelColor)->GetTransform();
    // Covers the whole panel and is created before the panel's other parts, so a tap on the panel
    // opens the clear-target popup.
    towerPageButton("ClearTarget", panel, {0.0f, 0.0f}, PanelSize, StepColor, "", view,
                    [](SceneEventTowerView& page) { page.OnClickMissionClearTarget(); });
    view->textMissionNo = P::Text("MissionNo", panel, {-220.0f, 90.0f}, {220.0f, 44.0f}, 30);
    // The two period titles stand at the same place. SetUIMission shows one and hides the other,
    // so both must be kept in the view.
    Engine::TextWidget* perPlay = P::Text("PeriodPlay", panel, {60.0f, 90.0f}, {240.0f, 40.0f}, 20);
    perPlay->SetText("1回のプレイで");
    view->objPeriodTypePlayTitle = perPlay->GetSceneObject();
    Engine::TextWidget* total = P::Text("PeriodTotal", panel, {60.0f, 90.0f}, {240.0f, 40.0f}, 20);
    total->SetText("累計で");
    view->objPeriodTypeTotalTitle = total->GetSceneObject();
    view->textMissionDescription = P::Text("Description", panel, {-40.0f, 35.0f}, {580.0f, 60.0f}, 24);
    Engine::Transform* gauge = P::Rect("Gauge", panel, {-60.0f, -35.0f}, GaugeSize)->GetTransform();
    view->sliderMissionProgress = P::Gauge("Progress", gauge, {}, GaugeSize, GaugeGroundColor, GaugeColor);
    // The icon sits just left of the bar: -420 * 0.5 - 26 puts its centre at -236, so its right
    // edge is at -214, 4 units before the bar begins at -210.
    view->imageSliderGuage = P::Image("GaugeIcon", gauge, {-GaugeSize.x * 0.5f - 26.0f, 0.0f}, {44.0f, 44.0f},
                                      Engine::Color::White());
    // The order of these two lists matters: SetUIMission pairs entry k with the mission's step k
    // and with the tower's step icon k.
    for (int k = 0; k < 3; ++k) {
        auto* mark = P::Gauge("Step" + std::to_string(k + 1), gauge, {}, GaugeSize, StepColor, StepColor);
        view->sliderMissionProgressStep.emplace_back(mark);
        // Each step's icon stands where its mark ends.
        const float at = -GaugeSize.x * 0.5f + GaugeSize.x * static_cast<float>(k + 1) / 3.0f;
        // For the 420-wide bar the three icons stand at x = -70, 70 and 210, the last one on the
        // bar's right end.
        view->sliderMissionProgressStepIcon.emplace_back(
            P::Image("StepIcon" + std::to_string(k + 1), gauge, {at, 0.0f}, {36.0f, 36.0f}, Engine::Color::White()));
    }
    view->textMissionProgress = P::Text("Progress", panel, {-210.0f, -75.0f}, {180.0f, 36.0f}, 22);
    view->textMissionProgressMax = P::Text("ProgressMax", panel, {-40.0f, -75.0f}, {200.0f, 36.0f}, 22);
    view->objNoClear = P::Rect("NoClear", panel, {}, {10.0f, 10.0f})->GetSceneObject();
    Engine::TextWidget* cleared = P::Text("Cleared", panel, {-60.0f, -75.0f}, {300.0f, 40.0f}, 26);
    cleared->SetText("CLEAR");
    view->objCleared = cleared->GetSceneObject();
    Engine::Transform* reward = P::Rect("Reward", panel, {270.0f, -30.0f}, {110.0f, 110.0f})->GetTransform();
    view->rewardIcon = P::Picture("RewardIcon", reward, {}, {90.0f, 90.0f});
    view->imageRewardStep = P::Image("RewardStep", reward, {-48.0f, 40.0f}, {36.0f, 36.0f}, Engine::Color::White());
    view->rewardClearMark = P::Image("RewardCleared", reward, {}, {100.0f, 40.0f}, P::GetColor)->GetSceneObject();
}

// Makes the buttons and the small displays around the tower. Buttons that act on the tower call
// the view; reward, ranking and draw call the page controller, which is looked up at the click and
// not when the button is made.
void makeTowerPageButtons(Engine::Transform* root, SceneEventTowerView* view) {
    const struct {
        const char* name;
        const char* caption;
        float y;
        void (SceneEventTowerView::*handler)();
    } jumps[] = {{"SpotMax", "MAX", 250.0f, &SceneEventTowerView::OnClickSpotMax},
                 {"SpotNext", "▲", 150.0f, &SceneEventTowerView::OnClickSpotNext},
                 {"SpotPrev", "▼", 50.0f, &SceneEventTowerView::OnClickSpotPrev},
                 {"SpotMin", "MIN", -50.0f, &SceneEventTowerView::OnClickSpotMin}};
    // One parent for the four jump buttons, so SetActiveViewStage can hide them together through
    // objScrollBlock.
    Engine::Transform* block = P::Rect("ScrollBlock", root, {320.0f, 0.0f}, {90.0f, 420.0f})->GetTransform();
    view->objScrollBlock = block->GetSceneObject();
    for (const auto& jump : jumps) {
        // Taking 100 off centres the column in the block: 250, 150, 50 and -50 become 150, 50, -50
        // and -150, and the 80-high buttons reach 190 each way inside a block that reaches 210.
        // The member pointer is copied into the click handler because the table is gone once this
        // function returns.
        towerPageButton(jump.name, block, {0.0f, jump.y - 100.0f}, {80.0f, 80.0f}, ButtonColor, jump.caption, view,
                        [handler = jump.handler](SceneEventTowerView& page) { (page.*handler)(); });
    }
    view->objHardButton = towerPageButton("HardButton", root, {-290.0f, 330.0f}, {150.0f, 64.0f}, HardColor, "", view,
                                          [](SceneEventTowerView& page) { page.OnClickHardMode(); });
    // Starts empty; the two-argument SetActiveHardButton writes HARD or NORMAL here.
    view->textMode = P::Centred(P::Text("Mode", view->objHardButton->GetTransform(), {}, {150.0f, 64.0f}, 26, LightText));
    view->objRewradButton = towerPageButton("RewardButton", root, {290.0f, 330.0f}, {150.0f, 64.0f}, ButtonColor,
                                            "報酬", view, [](SceneEventTowerView& page) {
                                                if (page.controller) {
                                                    page.controller->OnClickRewardList();
                                                }
                                            });
    // The returned object is not kept, since the view never shows or hides this button.
    towerPageButton("RankingButton", root, {290.0f, 170.0f}, {150.0f, 64.0f}, ButtonColor, "ランキング", view,
                    [](SceneEventTowerView& page) {
                        if (page.controller) {
                            page.controller->OnClickRanking();
                        }
                    });
    view->objGachaButton = towerPageButton("GachaButton", root, {290.0f, 250.0f}, {150.0f, 64.0f}, ButtonColor, "",
                                           view, [](SceneEventTowerView& page) {
                                               if (page.controller) {
                                                   page.controller->OnClickGacha();
                                               }
                                           });
    // The ticket picture and its count are children of the draw button, so hiding the button hides
    // them too.
    view->imageTicket = P::Picture("Ticket", view->objGachaButton->GetTransform(), {-45.0f, 0.0f}, {48.0f, 48.0f});
    view->textTicketNum = P::Text("TicketNum", view->objGachaButton->GetTransform(), {25.0f, 0.0f}, {90.0f, 48.0f}, 24,
                                  LightText);
    Engine::Transform* points = P::Image("EventPoint", root, {-230.0f, 255.0f}, {280.0f, 56.0f}, PanelColor)->GetTransform();
    view->textAllStarNum = P::Text("AllStarNum", points, {20.0f, 0.0f}, {220.0f, 50.0f}, 28);
    view->textLimit = P::Text("Limit", root, {0.0f, 650.0f}, {700.0f, 30.0f}, 20, LightText);
    view->objPresenBoxBadge = P::Image("PresentBadge", root, {345.0f, 630.0f}, {44.0f, 44.0f}, BadgeColor)->GetSceneObject();
    // A child of the badge, so the count disappears with it when nothing waits.
    view->objPresenBoxCountText =
        P::Centred(P::Text("Count", view->objPresenBoxBadge->GetTransform(), {}, {44.0f, 44.0f}, 18, LightText));
    // Left active here; Init shows or hides it by the event's isEventEnd.
    view->objEventEnd = P::Image("EventEnd", root, {0.0f, -80.0f}, {500.0f, 90.0f}, ShowColor)->GetSceneObject();
    P::Centred(P::Text("Text", view->objEventEnd->GetTransform(), {}, {500.0f, 90.0f}, 30, LightText))
        ->SetText("イベントは終了しました");
}

// Makes the parts that cover the page for a while. They are created after the rest of the page,
// with the tap cover last so that it also lies over the shows.
void makeTowerPageShows(Engine::Transform* root, SceneEventTowerView* view) {
    Engine::SceneObject* area = P::Image("AreaClear", root, {}, PageSize, ShowColor)->GetSceneObject();
    P::Centred(P::Text("Title", area->GetTransform(), {0.0f, 150.0f}, {620.0f, 110.0f}, 64, LightText))->SetText("AREA CLEAR");
    for (int k = 0; k < 3; ++k) {
        // The stars stand at x = -150, 0 and 150. PlayAreaClearAnim gives star k the tower's big
        // step icon k, so they must be added from left to right.
        view->imageStar.emplace_back(P::Image("Star" + std::to_string(k + 1), area->GetTransform(),
                                              {-150.0f + 150.0f * static_cast<float>(k), 0.0f}, {110.0f, 110.0f},
                                              Engine::Color::White()));
    }
    area->SetActive(false);
    view->areaClearAnimView = area;
    Engine::SceneObject* open = P::Image("OpenHard", root, {0.0f, 100.0f}, {620.0f, 140.0f}, HardColor)->GetSceneObject();
    P::Centred(P::Text("Text", open->GetTransform(), {}, {620.0f, 140.0f}, 48, LightText))->SetText("HARD OPEN");
    // Not hidden here, unlike the area-clear show; Init hides it before the area view is loaded.
    view->animOpenHard = open;
    // This parent stays active because it carries the show's component; its cover and icon start
    // hidden instead.
    Engine::SceneObject* clear = P::Rect("MissionClear", root, {}, PageSize)->GetSceneObject();
    auto* clearView = clear->AddComponent<SceneEventTowerClearAnimView>();
    clearView->objCover = P::Image("Cover", clear->GetTransform(), {}, PageSize, CoverColor)->GetSceneObject();
    clearView->objCover->SetActive(false);
    clearView->imageProgressIcon = P::Image("Icon", clear->GetTransform(), {}, {140.0f, 140.0f}, Engine::Color::White());
    // The same object as the image above: one reference serves to set the sprite, the other to
    // show, hide or move the icon.
    clearView->transIcon = clearView->imageProgressIcon->GetSceneObject();
    clearView->transIcon->SetActive(false);
    view->missionClearAnimView = clearView;
    view->objTapCover = P::Image("TapCover", root, {}, PageSize, CoverColor)->GetSceneObject();
    view->objTapCover->SetActive(false);
}

}  // namespace

// The spot and marker templates are made once and held by the callback, so pages made from this
// template share them and they live at least as long as it does.
std::shared_ptr<Engine::Template> SceneEventTowerTemplate::Make() {
    const auto spot = UIEventTowerSpotTemplate::Make();
    const auto marker = UIEventTowerSpotTemplate::MakeMarker();
    return std::make_shared<Engine::Template>(Name, [spot, marker](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta(PageSize);
        auto* page = root.AddComponent<SceneEventTowerController>();
        auto* view = root.AddComponent<SceneEventTowerView>();
        view->controller = page;
        // The view hands these two on to the area data in bindAreaView and UpdateAreaData, so they
        // must be set before Init runs.
        view->objSpotPrefab = spot;
        view->objMember = marker;
        // Created before the panel and buttons so the tower stays behind them. The view later
        // places the loaded tower under this object.
        Engine::SceneObject* background = stretchTowerPagePart(P::Rect("BgRoot", root.GetTransform(), {}, PageSize))->GetSceneObject();
        // The tower scrolls inside the page and no further.
        background->AddComponent<Engine::ClipRect>();
        view->ojbBgRoot = background;
        makeTowerMissionPanel(root.GetTransform(), view);
        makeTowerPageButtons(root.GetTransform(), view);
        makeTowerPageShows(root.GetTransform(), view);
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
