/*
 * Builds the mission pages of the result in code: the missions page, the star reward page and the
 * secret-mission popup, with the widgets and rows they use. Each build function gets a root, adds
 * the component, makes its child nodes and binds them to the component's fields, so a field left
 * out here stays unset at run time. Pages hands out the three outer templates; the widget
 * templates are set on the missions view by buildMissions. Parts that appear step by step start
 * inactive or with zero opacity.
 */
#include "scenes/result/missions/MissionsPageTemplates.h"

#include <string>

#include "engine/animation/AnimationGraph.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/result/events/EventResultTemplates.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/result/missions/ListMissionOpenView.h"
#include "scenes/result/missions/PopUpSecretMissionOpenController.h"
#include "scenes/result/missions/TemplateParts.h"
#include "scenes/result/missions/UIMissionMusicBonusMemeberPrefab.h"
#include "scenes/result/missions/UIMissionStarRewardController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::GameResult::Missions {
namespace {

using namespace UI::GameResult;

// The panels, rows and lines below are measured against this width: fixed child widths in a row
// add up to at most 660, so a wider child has to take its space from a neighbour.
constexpr float WidgetWidth = 660.0f;
constexpr float LineHeight = 40.0f;
// Larger than WidgetWidth, so a panel shifted by it is clear of the place where it rests: 1000
// against 660.
constexpr float SlideDistance = 1000.0f;
constexpr float MoveSeconds = 0.3f;
constexpr Engine::Color WidgetColor{0.1f, 0.16f, 0.3f, 0.95f};
constexpr Engine::Color MarkColor{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Engine::Color TrackColor{0.25f, 0.25f, 0.32f, 1.0f};
constexpr Engine::Color FillColor{0.35f, 0.8f, 0.45f, 1.0f};
constexpr Engine::Color IconColor{0.85f, 0.55f, 0.3f, 1.0f};

using Parts = TemplateParts;

Engine::SceneObject* node(const std::string& name, Engine::Transform* parent, float width, float height) {
    return Parts::Sized(name, parent, width, height);
}

// A text line; with a catalog label, it shows that label's text.
Engine::TextWidget* text(const std::string& name, Engine::Transform* parent, float width,
                         const std::string& key = {}) {
    auto* widget = node(name, parent, width, LineHeight)->AddComponent<Engine::TextWidget>();
    // Without a key nothing is written here, and the text is left to the component or to the
    // caller, as with the plus sign in bonusArea.
    if (!key.empty()) {
        widget->SetText(Localizer::LocalizeUtil::GetString(key));
    }
    return widget;
}

// Returns the node, not the image, because callers go on to add a button, a portal or a
// UIImageRootObject to it.
Engine::SceneObject* filled(const std::string& name, Engine::Transform* parent, float width, float height,
                            Engine::Color color) {
    Engine::SceneObject* made = node(name, parent, width, height);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    return made;
}

template <class Layout>
Engine::SceneObject* stacked(Engine::SceneObject* part) {
    // Gives the part back, so a node can be made, stacked and bound in one expression.
    return Parts::Stacked<Layout>(part, 6.0f);
}

// A row that starts hidden and shows a label and a value.
Engine::SceneObject* hiddenLine(const std::string& name, Engine::Transform* parent,
                                const std::string& caption, Engine::Ref<Engine::TextWidget>& value) {
    Engine::SceneObject* line = stacked<Engine::RowLayout>(node(name, parent, WidgetWidth, LineHeight));
    text("Caption", line->GetTransform(), 300.0f, caption);
    // The value widget goes out through the reference parameter, while the returned line is what
    // the caller keeps to reveal both texts together. The widths 300 and 340 take 640 of the row's
    // 660.
    value = text("Value", line->GetTransform(), 340.0f);
    line->SetActive(false);
    return line;
}

Engine::SliderWidget* bar(Engine::Transform* parent) {
    return Parts::Gauge(parent, WidgetWidth - 40.0f, TrackColor, FillColor);
}

// Slides in from the right while fading in, and out to the left.
UI::PopUpAnimeParameter* slideAnimator(Engine::SceneObject& part, Engine::OpacityGroup* group) {
    auto* animator = part.AddComponent<UI::PopUpAnimeParameter>();
    using Data = Common::PopUp::PopUpAnimData;
    Data::Tween::Postion enter;
    enter.Duration = MoveSeconds;
    enter.From = {SlideDistance, 0.0f};
    enter.To = {0.0f, 0.0f};
    Data::Tween::Alpha fadeIn;
    // Same duration as the slide, so the part is fully opaque when it arrives at x 0.
    fadeIn.Duration = MoveSeconds;
    fadeIn.From = 0.0f;
    fadeIn.To = 1.0f;
    Data::Tween::Postion leave;
    leave.Duration = MoveSeconds;
    leave.From = {0.0f, 0.0f};
    leave.To = {-SlideDistance, 0.0f};
    animator->AnimData.EntryPosition.push_back(enter);
    animator->AnimData.EntryAlpha.push_back(fadeIn);
    animator->AnimData.ExitPosition.push_back(leave);
    // The opacity tween works on this group, so it has to be the one that covers the part; a group
    // on another node would leave the part's opacity untouched.
    animator->targetCanvasGroup = group;
    return animator;
}

// Makes a minimal graph: one parameter and one layer whose only state is Idle. The parameter is
// there to be set, but there is no other state to go to.
std::shared_ptr<const Engine::AnimationGraph> graphWith(Engine::AnimatorParameter parameter) {
    Engine::AnimatorLayer layer;
    layer.states.push_back({.name = "Idle"});
    return std::make_shared<Engine::AnimationGraph>(std::vector<Engine::AnimatorParameter>{parameter},
                                                    std::vector<Engine::AnimatorLayer>{layer});
}

// The name and kind have to match what the driving code sets: Reward is an Int, MissionClear and
// MissionStarReward are Triggers.
Engine::StateAnimator* animatorWith(Engine::SceneObject& part, const std::string& name,
                                    Engine::AnimatorParameterKind kind) {
    auto* animator = part.AddComponent<Engine::StateAnimator>();
    animator->SetGraph(graphWith({.name = name, .kind = kind}));
    return animator;
}

void buildBonusRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(110.0f, 70.0f);
    stacked<Engine::ColumnLayout>(&root);
    auto* row = root.AddComponent<UIMissionMusicBonusMemeberPrefab>();
    row->memberIcon =
        filled("Icon", root.GetTransform(), 40.0f, 40.0f, IconColor)->AddComponent<UI::UIImageRootObject>();
    row->textBonus = text("Bonus", root.GetTransform(), 110.0f);
    // Each row carries the helper label, hidden, so one template serves team and helper rows
    // alike.
    Engine::SceneObject* helper = text("Helper", root.GetTransform(), 110.0f, "GameResult_Helper")->GetSceneObject();
    helper->SetActive(false);
    row->objHelper = helper;
}

void buildTreasureRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(WidgetWidth, LineHeight);
    stacked<Engine::RowLayout>(&root);
    auto* row = root.AddComponent<UIMissionMusicTresureItemPrefab>();
    row->icon = filled("Icon", root.GetTransform(), LineHeight, LineHeight, IconColor)
                    ->AddComponent<UI::UIImageRootObject>();
    row->textItem = text("Name", root.GetTransform(), 380.0f);
    row->textItemNum = text("Count", root.GetTransform(), 200.0f);
}

UIMissionMusicTresure* treasurePanel(Engine::Transform* parent) {
    Engine::SceneObject* panel =
        stacked<Engine::ColumnLayout>(filled("Tresure", parent, WidgetWidth, 420.0f, WidgetColor));
    auto* group = panel->AddComponent<Engine::OpacityGroup>();
    auto* treasure = panel->AddComponent<UIMissionMusicTresure>();
    // The animator gets the group that is set to zero below, so the entry fade brings the panel
    // from 0 to 1.
    treasure->popUpAnim = slideAnimator(*panel, group);
    Engine::SceneObject* title =
        text("Title", panel->GetTransform(), WidgetWidth, "GameResult_Treasure")->GetSceneObject();
    title->SetActive(false);
    treasure->objTitle = title;
    Engine::SceneObject* boxes =
        stacked<Engine::RowLayout>(node("Boxes", panel->GetTransform(), WidgetWidth, LineHeight));
    text("Caption", boxes->GetTransform(), 300.0f, "GameResult_TreasureBoxes");
    treasure->textDeedBoxNum = text("Count", boxes->GetTransform(), 300.0f);
    boxes->SetActive(false);
    treasure->objTresure = boxes;
    Engine::SceneObject* items =
        stacked<Engine::ColumnLayout>(node("Items", panel->GetTransform(), WidgetWidth, 240.0f));
    // A second opacity group, for the list alone. Title and boxes are switched off, while the
    // items stay active at zero opacity, so they can remain unseen when the panel is already in
    // view.
    treasure->objItem = items->AddComponent<Engine::OpacityGroup>();
    treasure->objItem->SetAlpha(0.0f);
    treasure->transItemGrid = items->GetTransform();
    treasure->objItemListPrefab =
        std::make_shared<Engine::Template>("UIMissionMusicTresureItem", buildTreasureRow);
    // Unseen until the panel moves in.
    group->SetAlpha(0.0f);
    return treasure;
}

// The costume bonus area: the team's rows, a plus sign and the helper's row.
void bonusArea(UIMissionBase& widget, Engine::Transform* parent) {
    Engine::SceneObject* area = stacked<Engine::RowLayout>(node("Bonus", parent, WidgetWidth, 70.0f));
    // The team grid stays active, while the plus sign and the helper grid start hidden, so a team
    // without a helper needs no extra step.
    widget.objBonusGrid = area;
    widget.transBonusGridTeam =
        stacked<Engine::RowLayout>(node("Team", area->GetTransform(), 340.0f, 70.0f))->GetTransform();
    Engine::TextWidget* plusSign = text("Plus", area->GetTransform(), 40.0f);
    plusSign->SetText("+");
    Engine::SceneObject* plus = plusSign->GetSceneObject();
    plus->SetActive(false);
    widget.objMemberPlus = plus;
    Engine::SceneObject* helper =
        stacked<Engine::RowLayout>(node("Helper", area->GetTransform(), 120.0f, 70.0f));
    helper->SetActive(false);
    widget.transBonusGridHelper = helper->GetTransform();
    // One row template serves both grids; the helper's 120 wide grid holds a single 110 wide row.
    widget.objListBonusPreab =
        std::make_shared<Engine::Template>("UIMissionMusicBonusMemeber", buildBonusRow);
}

// The clear mark, the banner and the star that flies to the corner at a clear.
void clearParts(UIMissionBase& widget, Engine::Transform* parent) {
    Engine::SceneObject* marks = stacked<Engine::RowLayout>(node("ClearMarks", parent, WidgetWidth, 60.0f));
    Engine::SceneObject* mark = filled("Clear", marks->GetTransform(), 120.0f, 50.0f, MarkColor);
    text("ClearLabel", mark->GetTransform(), 120.0f, "GameResult_Clear");
    mark->SetActive(false);
    widget.nodeClear = mark;
    widget.nodeClearEffect = animatorWith(*mark, "Reward", Engine::AnimatorParameterKind::Int);
    Engine::SceneObject* banner =
        text("Banner", marks->GetTransform(), 300.0f, "GameResult_MissionClear")->GetSceneObject();
    banner->SetActive(false);
    widget.missionCleaar = banner;
    widget.missionCleaarEffect =
        animatorWith(*banner, "MissionClear", Engine::AnimatorParameterKind::Trigger);
    Engine::SceneObject* star = filled("Star", marks->GetTransform(), 40.0f, 40.0f, MarkColor);
    auto* portal = star->AddComponent<UI::UICoinPortal>();
    // This portal is the sending end; the one in starLanding leaves IsEmit alone. The shared
    // ClearCoinGroup number ties the two together, so both ends have to keep using the same one.
    portal->IsEmit = true;
    portal->GroupNo = MissionsPageTemplates::ClearCoinGroup;
    auto* flight = star->AddComponent<UIMissionMusicClearAnim>();
    flight->coinPortal = portal;
    widget.clearAnim = flight;
}

// Where the clear's star lands: the widget's top right corner.
void starLanding(Engine::Transform* root) {
    Engine::SceneObject* landing = filled("StarLanding", root, 40.0f, 40.0f, TrackColor);
    // x is 660 / 2 - 40 = 290, and 280 is 640 / 2 - 40 for the height set in buildStageWidget, so
    // a change of that height has to be carried over here by hand.
    Engine::LayoutRect::Ensure(landing)->SetAnchoredPosition({WidgetWidth / 2.0f - 40.0f, 280.0f});
    landing->AddComponent<UI::UICoinPortal>()->GroupNo = MissionsPageTemplates::ClearCoinGroup;
}

void progressParts(UIMissionBase& widget, Engine::Transform* parent) {
    // The four pieces made here start hidden and have a field each, so the widget can bring up the
    // play result, bonus, total and reward one after another.
    widget.objResult = hiddenLine("Result", parent, "GameResult_ThisPlay", widget.textPlayResult);
    widget.objResultBonus = hiddenLine("ResultBonus", parent, "GameResult_Bonus", widget.textBonusResult);
    Engine::SceneObject* all = stacked<Engine::ColumnLayout>(node("ResultAll", parent, WidgetWidth, 70.0f));
    widget.sliderProgress = bar(all->GetTransform());
    Engine::SceneObject* counts =
        stacked<Engine::RowLayout>(node("Counts", all->GetTransform(), WidgetWidth, LineHeight));
    widget.textSliderProgressCount = text("SliderCount", counts->GetTransform(), 200.0f);
    widget.textProgressCount = text("Count", counts->GetTransform(), 200.0f);
    widget.textProgressMax = text("Max", counts->GetTransform(), 200.0f);
    all->SetActive(false);
    widget.objResultAll = all;
    Engine::SceneObject* reward = stacked<Engine::RowLayout>(node("Reward", parent, WidgetWidth, LineHeight));
    widget.imageReward = filled("Icon", reward->GetTransform(), LineHeight, LineHeight, IconColor)
                             ->AddComponent<UI::UIImageRootObject>();
    widget.textRewardItemName = text("Name", reward->GetTransform(), 360.0f);
    widget.textRewardCount = text("Count", reward->GetTransform(), 200.0f);
    reward->SetActive(false);
    widget.objResultRewardItem = reward;
}

void descriptionParts(UIMissionMusic& widget, Engine::Transform* parent) {
    // Nothing in this function is hidden: both titles, both description groups and the all-clear
    // line are built active, and the widget gets a field for each so it can switch off the ones
    // that do not apply.
    widget.titleMusic = text("TitleMusic", parent, WidgetWidth, "GameResult_Mission")->GetSceneObject();
    widget.titleSecret = text("TitleSecret", parent, WidgetWidth, "GameResult_SecretMission")->GetSceneObject();
    Engine::SceneObject* normal = node("MissionGroup", parent, WidgetWidth, LineHeight);
    widget.textDescriptionClear = text("Description", normal->GetTransform(), WidgetWidth);
    widget.missionGroup = normal;
    Engine::SceneObject* missing =
        stacked<Engine::RowLayout>(node("MissingGroup", parent, WidgetWidth, LineHeight));
    widget.attentionIcon = filled("Attention", missing->GetTransform(), 30.0f, 30.0f, IconColor);
    widget.textDescriptionNoClear = text("Description", missing->GetTransform(), 600.0f);
    widget.textNotEnoughRank = text("NotEnoughRank", parent, WidgetWidth);
    widget.missingGroup = missing;
    widget.missionAllClearGroup = text("AllClear", parent, WidgetWidth, "GameResult_AllClear")->GetSceneObject();
    Engine::SceneObject* share = filled("Share", parent, 200.0f, LineHeight, MarkColor);
    text("ShareLabel", share->GetTransform(), 200.0f, "GameResult_Share");
    // The click handler holds a Ref and tests it, so a click after the widget has gone does
    // nothing. It is bound to UIMissionMusic, which also covers the secret widget built by the
    // same function.
    share->AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<UIMissionMusic>(&widget)] {
        if (owner) {
            owner->OnClickShareTwitter();
        }
    });
    widget.tweetButton = share;
}

// Serves both the normal and the secret widget, which works only while Widget derives from
// UIMissionMusic, because descriptionParts takes that type. The order of the part calls is the
// order in which the nodes are added to the column.
template <class Widget>
void buildStageWidget(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(WidgetWidth, 640.0f);
    auto* widget = root.AddComponent<Widget>();
    Engine::SceneObject* mission = stacked<Engine::ColumnLayout>(
        filled("Mission", root.GetTransform(), WidgetWidth, 640.0f, WidgetColor));
    widget->canvasGroup = mission->AddComponent<Engine::OpacityGroup>();
    // canvasGroup has to be bound first, since its pointer is passed on here.
    widget->popUpAnim = slideAnimator(*mission, widget->canvasGroup.Get());
    Engine::Transform* at = mission->GetTransform();
    descriptionParts(*widget, at);
    bonusArea(*widget, at);
    progressParts(*widget, at);
    clearParts(*widget, at);
    // The landing hangs on the root, so it stays put while the Mission panel slides. The treasure
    // panel is also a child of the root, with an animator of its own, so it can come in as the
    // mission leaves.
    starLanding(root.GetTransform());
    widget->tresureView = treasurePanel(root.GetTransform());
}

void buildScoreAttack(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(WidgetWidth, 400.0f);
    auto* widget = root.AddComponent<UIScoreAttack>();
    Engine::SceneObject* group =
        stacked<Engine::ColumnLayout>(filled("Group", root.GetTransform(), WidgetWidth, 400.0f, WidgetColor));
    // Here canvasGroup is the scene object itself; in the stage widgets the field of that name
    // takes an OpacityGroup. The opacity group is still added, but only the animator gets it.
    widget->canvasGroup = group;
    widget->popUpAnim = slideAnimator(*group, group->AddComponent<Engine::OpacityGroup>());
    Engine::Transform* at = group->GetTransform();
    text("Title", at, WidgetWidth, "GameResult_WeeklyTotal");
    widget->totalScoreText = text("Total", at, WidgetWidth);
    Engine::SceneObject* progress = stacked<Engine::ColumnLayout>(node("Progress", at, WidgetWidth, 170.0f));
    widget->sliderScore = bar(progress->GetTransform());
    Engine::SceneObject* reward =
        stacked<Engine::RowLayout>(node("Reward", progress->GetTransform(), WidgetWidth, LineHeight));
    widget->rewardIcon = filled("Icon", reward->GetTransform(), LineHeight, LineHeight, IconColor)
                             ->AddComponent<UI::UIImageRootObject>();
    widget->textItemName = text("Name", reward->GetTransform(), 360.0f);
    widget->rewardCountText = text("Count", reward->GetTransform(), 200.0f);
    widget->nextScoreText = text("Next", progress->GetTransform(), WidgetWidth);
    // Holds the bar, the reward and the next-score line, so one switch hides them all when
    // ClearGroup takes their place.
    widget->scoreProgressRoot = progress;
    Engine::SceneObject* cleared = text("Cleared", at, WidgetWidth, "GameResult_AllRewardsReached")->GetSceneObject();
    cleared->SetActive(false);
    widget->ClearGroup = cleared;
}

// A full-screen page that takes touches, with a column for its parts.
Engine::Transform* pageColumn(Engine::SceneObject& root) {
    UI::ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UI::UITouchCheck>();
    // The column is 700 wide, 40 more than the widgets it holds.
    return stacked<Engine::ColumnLayout>(node("Column", root.GetTransform(), 700.0f, 1100.0f))
        ->GetTransform();
}

// The controller type is a template parameter, so a click can be bound straight to a member
// function without a common base; the type is deduced from the arguments.
template <class Controller>
void button(const std::string& name, Engine::Transform* parent, const std::string& caption,
            Controller* controller, void (Controller::*onClick)()) {
    Engine::SceneObject* made = filled(name, parent, 220.0f, 56.0f, MarkColor);
    text("Label", made->GetTransform(), 220.0f, caption);
    const Engine::Ref<Controller> owner(controller);
    made->AddComponent<UI::UIButton>()->Clicked.Connect([owner, onClick] {
        // A click that arrives after the controller has gone is dropped.
        if (owner) {
            (owner.Get()->*onClick)();
        }
    });
}

void buildMissions(Engine::SceneObject& root) {
    Engine::Transform* column = pageColumn(root);
    auto* view = root.AddComponent<UIMissionsView>();
    auto* controller = root.AddComponent<UIMissionsController>();
    controller->view = view;
    view->missionsGroup = node("MissionsGroup", column, WidgetWidth, 700.0f)->GetTransform();
    Engine::SceneObject* hide = stacked<Engine::RowLayout>(node("HideTarget", column, WidgetWidth, 60.0f));
    button("Close", hide->GetTransform(), "GameResult_Close", controller, &UIMissionsController::OnClickClose);
    // Hides the whole row, so the close button cannot be clicked until hideTarget is shown again.
    hide->SetActive(false);
    view->hideTarget = hide;
    // The view gets templates, not built widgets, so it can create just the ones the result calls
    // for.
    view->missionMusicPrefab = MissionsPageTemplates::MissionMusic();
    view->missionSecretPrefab = MissionsPageTemplates::MissionSecret();
    view->scoreAttackPrefab = MissionsPageTemplates::ScoreAttack();
    view->eventMacaronPrefab = EventResultTemplates::Macaron();
    view->eventTowerPrefab = EventResultTemplates::Tower();
    view->eventMacaronBonusStagePrefab = EventResultTemplates::BonusStage();
}

void buildStarRewardItem(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(150.0f, 150.0f);
    stacked<Engine::ColumnLayout>(&root);
    auto* item = root.AddComponent<StarReward::UIStarRewardItem>();
    Engine::SceneObject* back = filled("CostumeBg", root.GetTransform(), 100.0f, 100.0f, TrackColor);
    item->costumeBg = back->AddComponent<UI::UIImageRootObject>();
    // A child of the background, at 90 in 100, so a rim of the costume background stays visible
    // around the picture.
    item->itemImage =
        filled("Item", back->GetTransform(), 90.0f, 90.0f, IconColor)->AddComponent<UI::UIImageRootObject>();
    item->itemValue = text("Count", root.GetTransform(), 150.0f);
    // The animator is not bound to a field of the item here, so code that sets Reward has to find
    // it on the item's own node.
    animatorWith(root, "Reward", Engine::AnimatorParameterKind::Int);
}

void buildStarReward(Engine::SceneObject& root) {
    using StarReward::UIMissionStarRewardController;
    Engine::Transform* column = pageColumn(root);
    auto* view = root.AddComponent<StarReward::UIMissionStarRewardView>();
    auto* controller = root.AddComponent<UIMissionStarRewardController>();
    controller->view = view;
    Engine::SceneObject* panel =
        stacked<Engine::ColumnLayout>(filled("Panel", column, WidgetWidth, 500.0f, WidgetColor));
    view->popUpAnim = slideAnimator(*panel, panel->AddComponent<Engine::OpacityGroup>());
    text("Title", panel->GetTransform(), WidgetWidth, "GameResult_StarReward");
    view->testStarNum = text("Stars", panel->GetTransform(), WidgetWidth);
    view->animatorStarReward =
        animatorWith(*panel, "MissionStarReward", Engine::AnimatorParameterKind::Trigger);
    view->bonusBgGroup =
        stacked<Engine::RowLayout>(node("Items", panel->GetTransform(), WidgetWidth, 160.0f))->GetTransform();
    view->itemPrefab = std::make_shared<Engine::Template>("UIStarRewardItem", buildStarRewardItem);
    Engine::SceneObject* hide =
        stacked<Engine::RowLayout>(node("Buttons", panel->GetTransform(), WidgetWidth, 60.0f));
    button("Share", hide->GetTransform(), "GameResult_Share", controller,
           &UIMissionStarRewardController::OnClickShareTwitter);
    button("Close", hide->GetTransform(), "GameResult_Close", controller, &UIMissionStarRewardController::OnClickClose);
    // Share and Close sit in one hidden row, so nodeHide brings back both at once.
    hide->SetActive(false);
    view->nodeHide = hide;
}

void buildMissionOpenRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(520.0f, 80.0f);
    stacked<Engine::ColumnLayout>(&root);
    auto* row = root.AddComponent<Secret::ListMissionOpenView>();
    row->missionNo = text("No", root.GetTransform(), 520.0f);
    row->missionInfo = text("Info", root.GetTransform(), 520.0f);
    // Comes last, because it is handed the root and both texts have to be under it by then.
    UI::PopupTemplateParts::InkTexts(root);
}

void buildMissionOpen(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(560.0f, 300.0f);
    // The popup does not use pageColumn, so it gets a touch check here but no canvas or hit test
    // of its own.
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    stacked<Engine::ColumnLayout>(&root);
    auto* view = root.AddComponent<Secret::PopUpSecretMissionOpenView>();
    root.AddComponent<Secret::PopUpSecretMissionOpenController>()->view = view;
    view->content =
        stacked<Engine::ColumnLayout>(node("Content", root.GetTransform(), 520.0f, 260.0f))->GetTransform();
    view->rowPrefab = std::make_shared<Engine::Template>("ListMissionOpen", buildMissionOpenRow);
}

}  // namespace

// Only the outer templates are listed. The widget templates are left out because buildMissions
// hands them to the view directly.
std::vector<std::shared_ptr<Engine::Asset>> MissionsPageTemplates::Pages() {
    return {std::make_shared<Engine::Template>("UIMissions", buildMissions),
            std::make_shared<Engine::Template>("UIMissionStarReward", buildStarReward),
            std::make_shared<Engine::Template>("PopUpMissionOpen", buildMissionOpen)};
}

// Each call makes a new template, so callers do not share one.
std::shared_ptr<Engine::Template> MissionsPageTemplates::MissionMusic() {
    return std::make_shared<Engine::Template>("UIMissionMusic", buildStageWidget<UIMissionMusic>);
}

// Same nodes as UIMissionMusic; apart from the template's name, the component on the root is the
// only difference in the build.
std::shared_ptr<Engine::Template> MissionsPageTemplates::MissionSecret() {
    return std::make_shared<Engine::Template>("UIMissionSecret", buildStageWidget<UIMissionSecret>);
}

std::shared_ptr<Engine::Template> MissionsPageTemplates::ScoreAttack() {
    return std::make_shared<Engine::Template>("UIScoreAttack", buildScoreAttack);
}

}  // namespace Brevant::Scenes::GameResult::Missions
