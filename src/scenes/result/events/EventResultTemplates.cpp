/*
 * Builds the widgets of the event, daily and mini event results in code, as named templates that
 * Pages hands out together. Each build function receives an empty root, adds the component that
 * will drive the widget, then creates the blocks and labels and stores them in that component's
 * fields. The component finds its parts through those fields, so a part left unassigned is out of
 * its reach. Blocks that are to appear later in the reveal are switched off here, after their
 * children are in place.
 */
#include "scenes/result/events/EventResultTemplates.h"

#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"
#include "scenes/result/events/EventTemplateParts.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventMacaronBonusStage.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/events/UIPopupTowerClearRewardController.h"
#include "scenes/result/itemandscore/UIPopupScoreResultDailyMissionController.h"
#include "scenes/result/missions/UIMissionDaily.h"
#include "scenes/result/minievent/UIMiniEventController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::GameResult {
namespace {

using namespace EventTemplateParts;


// A block of the widget that a reveal shows later.
Engine::SceneObject* hiddenRow(const std::string& name, Engine::Transform* parent, const std::string& caption,
                               Engine::Ref<Engine::TextWidget>* value, float valueWidth = 320.0f) {
    // The caption is fixed, while the value label is handed back through the caller's field; a
    // null pointer gives a row with a caption only. The row itself is returned so that a caller
    // can add further labels or switch it on again.
    Engine::SceneObject* row = Stack<Engine::RowLayout>(Part(name, parent, Width, Row));
    Label(name + "Caption", row->GetTransform(), 300.0f, caption);
    if (value) {
        *value = Label(name + "Value", row->GetTransform(), valueWidth);
    }
    // With the default value width a row takes 300 + 320 = 620 units, and callers that add a
    // second value split those 320 units between the two.
    row->SetActive(false);
    return row;
}

// The icon's 48 units and the marks' 110 make 158 of the row's 170. The marks share one column
// under the bonus text, and all three are built switched on.
void buildBonusRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(170.0f, 56.0f);
    Stack<Engine::RowLayout>(&root);
    auto* row = root.AddComponent<UIEventBonusRow>();
    Engine::Transform* at = root.GetTransform();
    row->imageIcon = Block("Icon", at, 48.0f, 48.0f, Accent)->GetComponent<Engine::ImageWidget>();
    Engine::SceneObject* marks = Stack<Engine::ColumnLayout>(Part("Marks", at, 110.0f, 56.0f));
    row->textBonus = Label("Bonus", marks->GetTransform(), 110.0f);
    row->objEventMark = Block("EventMark", marks->GetTransform(), 40.0f, 8.0f, Fill);
    row->objPickupMark = Block("PickupMark", marks->GetTransform(), 40.0f, 8.0f, Mark);
    row->objHelperMark = Block("HelperMark", marks->GetTransform(), 40.0f, 8.0f, Accent);
}

// Returns the grid by value, for the caller to keep in its own component. The whole block starts
// hidden, and EventBonusGrid::SetUIMember switches it on when there is a bonus to list. The parts
// take 400 + 30 + 180 = 610 units side by side.
EventBonusGrid bonusGridUnder(Engine::Transform* parent) {
    EventBonusGrid grid;
    Engine::SceneObject* all = Stack<Engine::RowLayout>(Part("BonusGrid", parent, Width, 60.0f));
    grid.objBonusGrid = all;
    grid.transBonusGridTeam = Stack<Engine::RowLayout>(Part("Team", all->GetTransform(), 400.0f, 60.0f));
    Engine::TextWidget* plus = Label("Plus", all->GetTransform(), 30.0f);
    // The sign is set as literal text, unlike the captions, which are passed to Label when it is
    // made.
    plus->SetText("+");
    grid.objMemberPlus = plus->GetSceneObject();
    grid.transBonusGridHelper = Stack<Engine::RowLayout>(Part("Helper", all->GetTransform(), 180.0f, 60.0f));
    // One row template serves both the team and the helper part; the isHelper flag given to SetUI
    // tells the rows apart.
    grid.objListBonusPreab = std::make_shared<Engine::Template>("UIEventBonusRow", buildBonusRow);
    all->SetActive(false);
    return grid;
}

// One line of the event point list: an icon and two text fields of equal width. The panel below
// instantiates it through objEventPointPrefab, so no such row exists until the view fills the
// list.
void buildPointRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(Width, Row);
    Stack<Engine::RowLayout>(&root);
    auto* row = root.AddComponent<UIEventTowerEventPointListPrefab>();
    row->imageIcon = Block("Icon", root.GetTransform(), Row, Row, Accent)->GetComponent<Engine::ImageWidget>();
    row->textPoint = Label("Point", root.GetTransform(), 280.0f);
    row->textPointNum = Label("PointNum", root.GetTransform(), 280.0f);
}

// The tower's second panel, with the treasure boxes, event points and bonuses. It is hidden as a
// whole, so switching on one of its rows shows nothing until the panel itself is on too.
UIEventTowerEventPointView* pointPanel(Engine::Transform* parent) {
    Engine::SceneObject* panel = Stack<Engine::ColumnLayout>(Block("EventPointPanel", parent, Width, 560.0f, Panel));
    auto* view = panel->AddComponent<UIEventTowerEventPointView>();
    Engine::Transform* at = panel->GetTransform();
    view->imageTitle = Block("Title", at, 300.0f, Row, Accent)->GetComponent<Engine::ImageWidget>();
    Label("TitleLabel", view->imageTitle->GetTransform(), 300.0f, "GameResult_Treasure");
    view->objDeedBox = hiddenRow("DeedBox", at, "GameResult_TreasureBoxes", &view->textDeedBoxNum);
    Engine::SceneObject* points = Stack<Engine::ColumnLayout>(Part("EventPoint", at, Width, 4 * Row));
    points->SetActive(false);
    // The same object is both the block to switch on and the parent of the point rows, so hiding
    // it hides every row made under it.
    view->objEventPoint = points;
    view->transEventPointGrid = points;
    view->objEventPointPrefab = std::make_shared<Engine::Template>("UIEventTowerEventPointRow", buildPointRow);
    view->bonusGrid = bonusGridUnder(at);
    view->objMemberBonus = hiddenRow("MemberBonus", at, "GameResult_MemberBonus", &view->textMemberBonus);
    Engine::SceneObject* heart = hiddenRow("Heart", at, "GameResult_Heart", &view->textHeart);
    // The heart row is the one row of this panel made by hiddenRow that is switched straight back
    // on; it appears together with the panel, while the others wait for their own turn.
    heart->SetActive(true);
    view->objEventPointAll = hiddenRow("EventPointAll", at, "GameResult_EventPoint", &view->textAllEventPoint);
    panel->SetActive(false);
    return view;
}

// The root holds two sibling panels, the mission's and the event points'. The opacity group sits
// on the first panel and not on the root, so fading it leaves the event point panel alone.
void buildTower(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(Width, 600.0f);
    auto* tower = root.AddComponent<UIEventTower>();
    Engine::SceneObject* panel = Stack<Engine::ColumnLayout>(Block("TowerPanel", root.GetTransform(), Width, 600.0f, Panel));
    tower->canvasGroup = panel->AddComponent<Engine::OpacityGroup>();
    Engine::Transform* at = panel->GetTransform();
    Engine::SceneObject* noCondition = Stack<Engine::ColumnLayout>(Part("NoCondition", at, Width, 2 * Row));
    tower->textMissionNameCondition = Label("GoalCondition", noCondition->GetTransform());
    Label("NoConditionNote", noCondition->GetTransform(), Width, "GameResult_NoCondition");
    // NoCondition and Normal are two separate layouts for the mission, each with its own goal
    // label. Normal is the one showing at the start, so a switch to the other has to hide Normal
    // as well as show NoCondition.
    noCondition->SetActive(false);
    tower->objNoCondition = noCondition;
    Engine::SceneObject* normal = Stack<Engine::ColumnLayout>(Part("Normal", at, Width, 520.0f));
    tower->objNormal = normal;
    Engine::Transform* in = normal->GetTransform();
    tower->textMissionName = Label("Goal", in);
    tower->objResult = hiddenRow("Result", in, "GameResult_ThisPlay", &tower->textResultValue);
    tower->objResultBonus = hiddenRow("ResultBonus", in, "GameResult_Bonus", &tower->textBonus);
    tower->bonusGrid = bonusGridUnder(in);
    // The total row carries two numbers, so the value is narrowed to 150 and the maximum takes
    // 170: 300 + 150 + 170 = 620, the width of an ordinary row.
    Engine::SceneObject* all = hiddenRow("ResultAll", in, "GameResult_Total", &tower->textSliderProgressPlay, 150.0f);
    tower->textSliderProgressMax = Label("Max", all->GetTransform(), 170.0f);
    tower->objResultAll = all;
    tower->sliderProgress = Gauge("Gauge", in, 560.0f);
    // Takes the image of the gauge's first child, so it depends on the order in which Gauge
    // creates its children and on that child having an ImageWidget. The step markers added below
    // come after it and do not move it.
    tower->imageSlider = tower->sliderProgress->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::ImageWidget>();
    // Marker, slider icon, large icon and effect of one step share an index across four lists:
    // Step1 and StepIcon1 are both at 0, Step3 and StepIcon3 at 2. Both loops must therefore keep
    // the same count and order. The markers get a size here but no position along the gauge.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* marker =
            Block("Step" + std::to_string(i + 1), tower->sliderProgress->GetTransform(), 6.0f, 30.0f, Mark);
        tower->sliderStep.emplace_back(marker);
        tower->imageStepIconSlider.emplace_back(
            Block("Icon", marker->GetTransform(), 24.0f, 24.0f, Accent)->GetComponent<Engine::ImageWidget>());
    }
    Engine::SceneObject* icons = Stack<Engine::RowLayout>(Part("StepIcons", in, Width, 64.0f));
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* icon = Block("StepIcon" + std::to_string(i + 1), icons->GetTransform(), 64.0f, 64.0f, Track);
        tower->imageStepIconEffect.emplace_back(icon->GetComponent<Engine::ImageWidget>());
        Engine::SceneObject* effect = Block("Effect", icon->GetTransform(), 48.0f, 48.0f, Accent);
        // The effect lies inside its icon and starts hidden, so the icon's track shows from the
        // start and each step's effect can be switched on by itself.
        effect->SetActive(false);
        tower->objEffectStepIcon.emplace_back(effect);
    }
    Engine::SceneObject* share = Block("Share", in, 200.0f, Row, Accent);
    Label("ShareLabel", share->GetTransform(), 200.0f, "GameResult_Share");
    // The handler holds a reference to the tower component and tests it at the click, so a click
    // without a live owner does nothing.
    const Engine::Ref<UIEventTower> owner(tower);
    share->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
        if (owner) {
            owner->OnClickShareTwitter();
        }
    });
    // The button is fully wired before it is hidden; showing objTwitterButton is all that is
    // needed to offer it.
    share->SetActive(false);
    tower->objTwitterButton = share;
    // Parented to the root and not to the panel's column, which keeps it out of that column's
    // layout and opacity.
    tower->viewEventPoint = pointPanel(root.GetTransform());
}

// Here the panel's colour, column and opacity group are all on the root, so a fade covers the
// whole widget, unlike the tower's.
void buildMacaron(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(Width, 520.0f);
    root.AddComponent<Engine::ImageWidget>()->SetColor(Panel);
    Stack<Engine::ColumnLayout>(&root);
    auto* macaron = root.AddComponent<UIEventMacaron>();
    macaron->canvasGroup = root.AddComponent<Engine::OpacityGroup>();
    Engine::Transform* at = root.GetTransform();
    Engine::SceneObject* name = Part("MissionName", at, Width, Row);
    macaron->textMissionName = Label("Goal", name->GetTransform());
    macaron->objMissionName = name;
    macaron->objResult = hiddenRow("Result", at, "GameResult_Macaron", &macaron->textResultValue);
    macaron->objResultBonus = hiddenRow("ResultBonus", at, "GameResult_Bonus", &macaron->textBonus);
    macaron->bonusGrid = bonusGridUnder(at);
    Engine::SceneObject* chance = Stack<Engine::RowLayout>(Part("ChanceTime", at, Width, Row));
    // Only the outer row is switched off. The coloured block inside stays on, so it appears with
    // the row unless it is hidden through its own field, objChanceTimeBlock.
    chance->SetActive(false);
    macaron->objChanceTime = chance;
    Engine::SceneObject* block = Stack<Engine::RowLayout>(Block("ChanceTimeBlock", chance->GetTransform(), 400.0f, Row, Mark));
    Label("ChanceCaption", block->GetTransform(), 200.0f, "GameResult_ChanceTime");
    macaron->textChanceTime = Label("ChanceValue", block->GetTransform(), 200.0f);
    macaron->objChanceTimeBlock = block;
    // The total leaves room for the heart label beside it: 300 + 200 + 120 = 620.
    Engine::SceneObject* all = hiddenRow("ResultAll", at, "GameResult_Total", &macaron->textSliderProgressCount, 200.0f);
    macaron->textHeartUse = Label("HeartUse", all->GetTransform(), 120.0f);
    macaron->objResultAll = all;
    // This label has no hidden row around it, so it is active from the start and shows whatever
    // text it holds.
    macaron->textRankingLimit = Label("RankingLimit", at);
}

// Built like the macaron widget, with the opacity group on the root, but with a clear title that
// is visible at once and an item block in place of bonuses and total.
void buildBonusStage(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(Width, 400.0f);
    root.AddComponent<Engine::ImageWidget>()->SetColor(Panel);
    Stack<Engine::ColumnLayout>(&root);
    auto* stage = root.AddComponent<UIEventMacaronBonusStage>();
    stage->canvasGroup = root.AddComponent<Engine::OpacityGroup>();
    Engine::Transform* at = root.GetTransform();
    stage->objClearTitle = Block("ClearTitle", at, 300.0f, Row, Accent);
    Label("ClearLabel", stage->objClearTitle->GetTransform(), 300.0f, "GameResult_Clear");
    stage->textMissionName = Label("Goal", at);
    stage->objResult = hiddenRow("Result", at, "GameResult_Macaron", &stage->textResultValue);
    Engine::SceneObject* item = Stack<Engine::RowLayout>(Part("ItemBlock", at, Width, 64.0f));
    stage->objItemBlock = item;
    Engine::SceneObject* anim = Stack<Engine::RowLayout>(Part("ItemAnim", item->GetTransform(), Width, 64.0f));
    // Only the inner part is hidden. The outer block stays active and keeps its 64 units in the
    // column, so the lines above do not shift when the item appears.
    anim->SetActive(false);
    stage->objItemAnim = anim;
    stage->imageItem = Block("Item", anim->GetTransform(), 64.0f, 64.0f, Accent)->GetComponent<Engine::ImageWidget>();
    stage->textItemName = Label("ItemName", anim->GetTransform(), 380.0f);
    stage->textItemNum = Label("ItemNum", anim->GetTransform(), 160.0f);
}

// A reward line of the popup built next. Its parts take 40 + 100 + 72 + 220 + 80 = 512 of 520
// units, so a wider part has to be paid for by another. The item image lies inside the card, which
// has a field of its own.
void buildStepRewardRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(520.0f, 72.0f);
    Stack<Engine::RowLayout>(&root);
    auto* row = root.AddComponent<UIPopupTowerClearRewardListPrefab>();
    Engine::Transform* at = root.GetTransform();
    row->imageStep = Block("Step", at, 40.0f, 40.0f, Mark)->GetComponent<Engine::ImageWidget>();
    row->textTaraget = Label("Target", at, 100.0f);
    Engine::SceneObject* card = Part("Card", at, 72.0f, 72.0f);
    row->transCard = card;
    row->imageItem = Block("Item", card->GetTransform(), 64.0f, 64.0f, Accent)->GetComponent<Engine::ImageWidget>();
    row->textItemName = Label("ItemName", at, 220.0f);
    row->textItemNum = Label("ItemNum", at, 80.0f);
    // Called after the last label is made, because a label added later would not yet be under the
    // root when InkTexts goes over it.
    UI::PopupTemplateParts::InkTexts(root);
}

// The popup's frame is built without any reward rows; those come from objListPrefab and go under
// transGrid. Three rows of 72 units make 216, which fits the grid's height of 240, while a fourth
// would make 288.
void buildStepReward(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(560.0f, 260.0f);
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    Stack<Engine::ColumnLayout>(&root);
    auto* view = root.AddComponent<UIPopupTowerClearRewardView>();
    auto* controller = root.AddComponent<UIPopupTowerClearRewardController>();
    // The controller reaches the grid and the row template only through this link, so both
    // components have to be on the same popup.
    controller->view = view;
    view->transGrid = Stack<Engine::ColumnLayout>(Part("Grid", root.GetTransform(), 520.0f, 240.0f));
    view->objListPrefab = std::make_shared<Engine::Template>("UIPopupTowerClearRewardRow", buildStepRewardRow);
}

// A single component holds the fields of this popup itself, without a separate view. The reward-up
// mark starts hidden, and its label goes with it because it is a child of the mark.
void buildDailyReward(Engine::SceneObject& root) {
    using ItemAndScore::UIPopupScoreResultDailyMissionController;
    Engine::LayoutRect::Ensure(&root)->SetSize(520.0f, 200.0f);
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    Stack<Engine::ColumnLayout>(&root);
    auto* popup = root.AddComponent<UIPopupScoreResultDailyMissionController>();
    Engine::Transform* at = root.GetTransform();
    popup->imageIcon = Block("Icon", at, 96.0f, 96.0f, Accent)->GetComponent<Engine::ImageWidget>();
    popup->textItemNum = Label("ItemNum", at, 480.0f);
    Engine::SceneObject* up = Block("DailyRewardUp", at, 120.0f, 32.0f, Mark);
    Label("Up", up->GetTransform(), 120.0f, "GameResult_RewardUp");
    up->SetActive(false);
    popup->objDailyRewardUp = up;
    UI::PopupTemplateParts::InkTexts(root);
}

// The daily widget: the mission block with its bar, the block of a mission done before, and a star with
// its lighting per daily mission.
void buildMissionDaily(Engine::SceneObject& root) {
    // The mission block starts visible and the block for a mission done before starts hidden, so
    // the code that shows one has to hide the other.
    Engine::LayoutRect::Ensure(&root)->SetSize(Width, 260.0f);
    root.AddComponent<Engine::ImageWidget>()->SetColor(Panel);
    Stack<Engine::ColumnLayout>(&root);
    auto* daily = root.AddComponent<UI::GameResult::UIMissionDaily>();
    daily->canvasGroup = root.AddComponent<Engine::OpacityGroup>();
    Engine::Transform* at = root.GetTransform();
    Engine::SceneObject* group = Stack<Engine::ColumnLayout>(Part("MissionGroup", at, Width, 120.0f));
    daily->missionGroup = group;
    daily->textProgressMsg = Label("Description", group->GetTransform());
    daily->sliderProgress = Gauge("Gauge", group->GetTransform(), 560.0f);
    Engine::SceneObject* counts = Stack<Engine::RowLayout>(Part("Counts", group->GetTransform(), Width, Row));
    daily->textProgressCount = Label("Count", counts->GetTransform(), 300.0f);
    daily->textProgressMax = Label("Max", counts->GetTransform(), 300.0f);
    Engine::SceneObject* done = Part("MissionClearGroup", at, Width, Row);
    Label("Done", done->GetTransform(), Width, "GameResult_Clear");
    done->SetActive(false);
    daily->missionClearGroup = done;
    Engine::SceneObject* stars = Stack<Engine::RowLayout>(Part("Stars", at, Width, 48.0f));
    // Each slot stays visible as an empty place, with its star and light hidden inside. Both lists
    // are filled in slot order, so index 0 is Slot0 in each; the names count from 0 here, not from
    // 1 as in the tower.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* slot = Block("Slot" + std::to_string(i), stars->GetTransform(), 48.0f, 48.0f, Track);
        Engine::SceneObject* star = Block("Star", slot->GetTransform(), 40.0f, 40.0f, Accent);
        star->SetActive(false);
        daily->arrImageStar.emplace_back(star);
        Engine::SceneObject* light = Block("Light", slot->GetTransform(), 44.0f, 44.0f, Fill);
        light->SetActive(false);
        daily->arrImageLightStar.emplace_back(light);
    }
}

// This one is a page and not a widget within another, so its root gets its own canvas and hit
// test. The view holds the parts and the controller handles the closing; the link between them is
// set before any part is built.
void buildMiniEvent(Engine::SceneObject& root) {
    using namespace MiniEvent;
    UI::ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<UIMiniEventView>();
    auto* controller = root.AddComponent<UIMiniEventController>();
    controller->view = view;
    Engine::SceneObject* panel = Stack<Engine::ColumnLayout>(Block("Panel", root.GetTransform(), Width, 720.0f, Panel));
    // The opacity group covers the panel only. The close area hangs from the root, so a fade of
    // the panel does not change it.
    view->canvasGroup = panel->AddComponent<Engine::OpacityGroup>();
    Engine::Transform* at = panel->GetTransform();
    view->eventLogo = Block("EventLogo", at, 360.0f, 120.0f, Accent)->GetComponent<Engine::ImageWidget>();
    Label("ScoreLabel", at, Width, "GameResult_Score");
    view->currentScoreText = Label("Score", at);
    Engine::SceneObject* reward = Stack<Engine::RowLayout>(Part("Reward", at, Width, 120.0f));
    Engine::SceneObject* icon = Block("RewardBg", reward->GetTransform(), 120.0f, 120.0f, Track);
    view->rewardBg = icon->GetComponent<Engine::ImageWidget>();
    // The reward's picture is a child of its background, 100 units within 120, so hiding or moving
    // the background takes the picture along.
    view->rewardIcon =
        Block("RewardIcon", icon->GetTransform(), 100.0f, 100.0f, Accent)->GetComponent<Engine::ImageWidget>();
    Engine::SceneObject* names = Stack<Engine::ColumnLayout>(Part("Names", reward->GetTransform(), 500.0f, 120.0f));
    view->textItemName = Label("ItemName", names->GetTransform(), 500.0f);
    view->rewardNum = Label("RewardNum", names->GetTransform(), 500.0f);
    view->sliderScore = Gauge("Gauge", at, 560.0f);
    view->remainedScoreText = Label("Remained", at);
    Label("CloseLabel", at, Width, "GameResult_TapToClose");
    // A touch anywhere is the close button, over everything else of the page.
    Engine::SceneObject* close = Block("Close", root.GetTransform(), 750.0f, 1334.0f, {0.0f, 0.0f, 0.0f, 0.01f});
    // The close area is made last, which puts it after the panel among the root's children and so
    // on top of it. A button added to the panel would lie beneath it and not get the touch.
    const Engine::Ref<UIMiniEventController> owner(controller);
    close->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
        if (owner) {
            owner->OnClickClose();
        }
    });
}

}  // namespace

// Each call makes new templates. The list holds the seven widgets that are opened by themselves;
// the row templates are missing on purpose from it, since each is made inside the widget that uses
// it and reached through that widget's field.
std::vector<std::shared_ptr<Engine::Asset>> EventResultTemplates::Pages() {
    return {std::make_shared<Engine::Template>("UIMiniEvent", buildMiniEvent),
            Tower(),
            Macaron(),
            BonusStage(),
            std::make_shared<Engine::Template>("UIPopupTowerClearReward", buildStepReward),
            std::make_shared<Engine::Template>("UIPopupResultDailyMission", buildDailyReward),
            std::make_shared<Engine::Template>("UIMissionDaily", buildMissionDaily)};
}

}  // namespace Brevant::Scenes::GameResult

namespace Brevant::Scenes::GameResult {

// Gives the tower widget alone, for a caller that does not want the whole list; Pages uses this
// same function, so name and build function are paired in one place.
std::shared_ptr<Engine::Template> EventResultTemplates::Tower() {
    return std::make_shared<Engine::Template>("UIEventTower", buildTower);
}

// A fresh template on each call, so two callers do not share one object.
std::shared_ptr<Engine::Template> EventResultTemplates::Macaron() {
    return std::make_shared<Engine::Template>("UIEventMacaron", buildMacaron);
}

// The bonus stage has its own template and component beside the ordinary macaron widget, so a
// change to one layout does not reach the other.
std::shared_ptr<Engine::Template> EventResultTemplates::BonusStage() {
    return std::make_shared<Engine::Template>("UIEventMacaronBonusStage", buildBonusStage);
}

}  // namespace Brevant::Scenes::GameResult
