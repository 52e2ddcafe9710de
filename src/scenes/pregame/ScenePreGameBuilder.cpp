/*
 * Builds the whole pre-game screen in code: the canvas, the popup templates, the mission field,
 * the views and their buttons. Build makes the scene controller early, because the later parts
 * store themselves in its fields and their clicks refer to it; the helper functions each make one
 * area and mostly return its component, so that Build can link the areas at the end. Order counts
 * in two ways. A part made later lies over its earlier siblings, and a field has to be set before
 * a helper reads it, as topPanel reads the view's start button. Callbacks hold a Ref and test it
 * before use.
 */
#include "scenes/pregame/ScenePreGameBuilder.h"

#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/RowLayout.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/home/shared/present/PresentBoxTemplates.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "scenes/events/shared/UIEventMacaronTemplate.h"
#include "scenes/events/shared/tower/SceneEventTowerTemplate.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmTemplate.h"
#include "scenes/events/shared/UIPopupEventRewardGetTemplate.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetTemplate.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompTemplate.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetTemplate.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardTemplate.h"
#include "scenes/events/ranking/UIEventTowerRankingTemplate.h"
#include "scenes/events/ranking/UIMacaronRankingTemplate.h"
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetTemplate.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/home/shared/UIPopupFirstViewCheerTemplate.h"
#include "scenes/friends/boost/FollowerBoostTemplates.h"
#include "scenes/friends/profile/ProfileTemplates.h"
#include "scenes/social/link/SNSLinkTemplates.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopUpBoostItemTemplate.h"
#include "scenes/pregame/UIPopupHartBoostTemplate.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "scenes/pregame/UIPuzzleItemTemplate.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberTemplate.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"
#include "scenes/pregame/field/UIMissionView.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperListTemplate.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/PreGameScoreAttackView.h"
#include "scenes/pregame/panel/StageBgView.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"
#include "scenes/pregame/team/TeamEditSlideAreaView.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "ui/common/EventPlayGuideTemplate.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/LongPressEventTrigger.h"

namespace Brevant::App::PreGame {
namespace {

// The screen is laid out for 750 by 1334 and scaled to the device.
constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color FieldColor{0.55f, 0.78f, 0.62f, 1.0f};
constexpr Engine::Color PanelColor{0.98f, 0.95f, 0.88f, 1.0f};
constexpr Engine::Color ChallengeColor{0.96f, 0.56f, 0.2f, 1.0f};
constexpr Engine::Color StartColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color BackColor{0.35f, 0.45f, 0.7f, 1.0f};
constexpr Engine::Color FooterColor{0.3f, 0.3f, 0.36f, 1.0f};
constexpr Engine::Color SecretColor{0.55f, 0.35f, 0.75f, 1.0f};
constexpr Engine::Color NavigationColor{0.95f, 0.95f, 0.98f, 1.0f};
constexpr Engine::Color WarningColor{0.9f, 0.25f, 0.25f, 1.0f};
constexpr Engine::Color LockColor{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Engine::Color BadgeColor{0.9f, 0.2f, 0.3f, 1.0f};
constexpr Engine::Color StageColor{0.82f, 0.72f, 0.9f, 1.0f};
// A member's model is a few units tall; on the team stage it stands a little over half the stage's height.
constexpr Engine::Vec3 StageModelScale{55.0f, 55.0f, 1.0f};
// The dark text of `label` and of captions on light plates; captions are white unless told
// otherwise.
constexpr Engine::Color TextColor{0.2f, 0.16f, 0.14f, 1.0f};

// Makes an object without setting a size or place. Callers that need a size ensure a LayoutRect on
// it themselves.
Engine::SceneObject* child(const char* name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent->GetTransform());
}

// A part of `size` centred `offset` away from its parent's middle, filled with the colour.
Engine::SceneObject* part(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset,
                          Engine::Vec2 size, Engine::Color color) {
    return UI::PopupTemplateParts::Image(name, parent->GetTransform(), offset, size, color)->GetSceneObject();
}

// The caption of a button `size` big: the catalog text of `key` across the middle, which lets the button
// take the touch.
void caption(Engine::SceneObject* button, Engine::Vec2 size, const char* key, int fontSize,
             Engine::Color color = Engine::Color::White()) {
    // The holder is as big as the button, so that centring the text in it centres the text on the
    // button. A size that differs from the button's would let the words run past its edge or wrap
    // too early.
    Engine::SceneObject* holder =
        UI::PopupTemplateParts::Rect("Label", button->GetTransform(), {}, size)->GetSceneObject();
    Engine::TextWidget* text =
        UI::TemplateText::Add(*holder, fontSize, Engine::TextAlignment::MiddleCenter, color);
    // The text is looked up once, while the screen is built; the label keeps the words and not the
    // key.
    text->SetText(Localizer::LocalizeUtil::GetString(key));
    text->SetHitTarget(false);
}

// A button whose click reaches the controller while it lives.
UI::UIButton* button(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset, Engine::Vec2 size,
                     Engine::Color color, ScenePreGameController* controller,
                     void (*onClick)(ScenePreGameController&)) {
    auto* made = part(name, parent, offset, size, color)->AddComponent<UI::UIButton>();
    // The handler is a plain function pointer, so a lambda passed for it cannot capture anything
    // and gets the controller as its argument. The Ref is tested at each click, and a click after
    // the controller has gone does nothing.
    made->Clicked.Connect([target = Engine::Ref<ScenePreGameController>(controller), onClick] {
        if (target) {
            onClick(*target);
        }
    });
    return made;
}

// The buttons of the mission field's navigation, over the field: the switches between the stage's secret
// and normal missions (shown as its secret missions allow), the focus on the next mission to play and
// the jumps to the nearest open spot either side.
void navigationButtons(Engine::SceneObject* root, ScenePreGameController* controller) {
    Engine::SceneObject* holder = child("FieldNavigation", root);
    // As large as the screen, so the offsets below count from the screen's middle: x runs from
    // -375 to 375 and y from -667 to 667.
    Engine::LayoutRect::Ensure(holder)->SetSizeDelta(ReferenceSize);
    // At x 290 and 140 wide it covers 220 to 360; the next one, at x 130, covers 60 to 200, which
    // leaves a gap of 20 between the two switches.
    controller->secretMissionButton =
        button("SecretMissionButton", holder, {290.0f, 400.0f}, {140.0f, 70.0f}, SecretColor, controller,
               [](ScenePreGameController& c) { c.OnSecretMission(); })
            ->GetSceneObject();
    caption(controller->secretMissionButton.Get(), {140.0f, 70.0f}, "PreGame_0007", 18);
    // The handler asks for FieldNavigation() at the click and not here, so the navigation need not
    // exist while the screen is being built.
    controller->musicMissionButton =
        button("MusicMissionButton", holder, {130.0f, 400.0f}, {140.0f, 70.0f}, ChallengeColor, controller,
               [](ScenePreGameController& c) { c.FieldNavigation()->OnMusicMission(); })
            ->GetSceneObject();
    caption(controller->musicMissionButton.Get(), {140.0f, 70.0f}, "PreGame_0008", 18);
    // Both switches start hidden. The controller keeps their objects, not their button components,
    // so that it can show and hide them with the caption.
    controller->secretMissionButton->SetActive(false);
    controller->musicMissionButton->SetActive(false);
    button("FocusPreviousButton", holder, {-300.0f, -255.0f}, {90.0f, 60.0f}, NavigationColor, controller,
           [](ScenePreGameController& c) { c.FieldNavigation()->OnFocusPreviousMission(); });
    button("FocusNextButton", holder, {300.0f, -255.0f}, {90.0f, 60.0f}, NavigationColor, controller,
           [](ScenePreGameController& c) { c.FieldNavigation()->OnFocusNextMission(); });
    // The flag tells the sides apart: true for the left button, false for the right one.
    button("ResetLeftButton", holder, {-345.0f, 60.0f}, {50.0f, 110.0f}, NavigationColor, controller,
           [](ScenePreGameController& c) { c.FieldNavigation()->OnResetSpot(true); });
    button("ResetRightButton", holder, {345.0f, 60.0f}, {50.0f, 110.0f}, NavigationColor, controller,
           [](ScenePreGameController& c) { c.FieldNavigation()->OnResetSpot(false); });
}

Engine::TextWidget* label(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset,
                          Engine::Vec2 size, int fontSize) {
    Engine::SceneObject* made =
        UI::PopupTemplateParts::Rect(name, parent->GetTransform(), offset, size)->GetSceneObject();
    auto* text = made->AddComponent<Engine::TextWidget>();
    // Starts from the widget's own style and changes just the size and the colour, so the
    // alignment stays at the widget's default.
    Engine::TextStyle style = text->Style();
    style.size = fontSize;
    style.color = TextColor;
    text->SetStyle(style);
    return text;
}

// The chosen team on its stage: three plates with their model parents, levels and marks, and the
// requirement button that is the limitation warning.
MissionChallengeUnits* challengeUnits(Engine::SceneObject* parent) {
    // Centred at y -250 and 260 high, so it covers y -380 to -120; the challenge button further
    // down begins at -405.
    Engine::SceneObject* stage =
        part("ChallengeUnits", parent, {0.0f, -250.0f}, {700.0f, 260.0f}, PanelColor);
    auto* units = stage->AddComponent<MissionChallengeUnits>();
    units->partyNameText = label("PartyName", stage, {0.0f, 105.0f}, {300.0f, 40.0f}, 28);
    for (int i = 0; i < MissionChallengeUnits::Positions; ++i) {
        // Places the plates around the middle: i of 0, 1 and 2 gives x of -220, 0 and 220. With
        // plates 180 wide this leaves 40 between neighbours.
        const float x = (static_cast<float>(i) - 1.0f) * 220.0f;
        Engine::SceneObject* plate = part("Plate", stage, {x, -40.0f}, {180.0f, 60.0f}, StageColor);
        // The index is captured by value, so each plate reports its own position; a reference to
        // the loop variable would dangle after the loop.
        plate->AddComponent<UI::LongPressEventTrigger>()->onLongPress.Connect(
            [owner = Engine::Ref<MissionChallengeUnits>(units), i] {
                if (owner) {
                    owner->OnLongClickChara(i);
                }
            });
        // A reference into the component's own array. A copy would leave the positions of `units`
        // empty.
        auto& at = units->positions[static_cast<std::size_t>(i)];
        // The member's model stands on the middle of its plate, scaled from its own units to the stage's.
        Engine::SceneObject* model = child("Model", plate);
        model->GetTransform()->SetLocalScale(StageModelScale);
        // The model parent is a child of the plate, so a model put under it moves and hides with
        // the plate, while the level and the marks are children of the stage.
        at.transModel = model->GetTransform();
        at.textLv = label("Lv", stage, {x, -95.0f}, {160.0f, 30.0f}, 22);
        // The small and the large mark share one centre, 70 left of the plate's middle, and are
        // meant to be shown in turn; the mission mark sits 70 to the right and can stand beside
        // either.
        at.bonusIconSmall = part("BonusSmall", stage, {x - 70.0f, 60.0f}, {30.0f, 30.0f}, ChallengeColor);
        at.bonusIconLarge = part("BonusLarge", stage, {x - 70.0f, 60.0f}, {44.0f, 44.0f}, ChallengeColor);
        at.bonusIconMission = part("BonusMission", stage, {x + 70.0f, 60.0f}, {30.0f, 30.0f}, StartColor);
        // The marks start hidden, so a stage without a team shows none.
        for (const auto& mark : {at.bonusIconSmall, at.bonusIconLarge, at.bonusIconMission}) {
            mark->SetActive(false);
        }
    }
    units->objRequirmentButton = part("Requirement", stage, {-250.0f, 105.0f}, {160.0f, 44.0f}, WarningColor);
    caption(units->objRequirmentButton.Get(), {160.0f, 44.0f}, "PreGame_Requirement", 20);
    units->objEditRequriement =
        part("EditRequirement", stage, {-150.0f, 105.0f}, {40.0f, 40.0f}, WarningColor);
    Engine::SceneObject* edit = part("EditButton", stage, {150.0f, 105.0f}, {100.0f, 44.0f}, ChallengeColor);
    caption(edit, {100.0f, 44.0f}, "PreGame_Edit", 22);
    // The click goes to the stage's own component. Build connects that component's EditRequested
    // to the controller, so the stage needs no knowledge of the scene.
    edit->AddComponent<UI::UIButton>()
        ->Clicked.Connect([owner = Engine::Ref<MissionChallengeUnits>(units)] {
            if (owner) {
                owner->OnClickEdit();
            }
        });
    // Kept as an object with the button added to it, because it is shown and hidden as a whole.
    units->objEventMemberButton = part("EventMembers", stage, {270.0f, 105.0f}, {120.0f, 44.0f}, BackColor);
    caption(units->objEventMemberButton.Get(), {120.0f, 44.0f}, "PreGame_EventMembers", 18);
    units->objEventMemberButton->AddComponent<UI::UIButton>()->Clicked.Connect(
        [owner = Engine::Ref<MissionChallengeUnits>(units)] {
            if (owner) {
                owner->OnClickvemtMenberList();
            }
        });
    // Comes after both requirement objects have been assigned, so that the switch finds them in
    // place.
    units->SetActiveRequirement(false);
    units->objEventMemberButton->SetActive(false);
    return units;
}

// The boost item strip of the ready menu: a row of item buttons over its block and the line explaining the
// item last switched on. While the tutorial leads the player through it, a cover takes the row's taps
// and the tutorial's block stands in for the normal one.
UIPuzzleBoostItemView* boostItemStrip(Engine::SceneObject* readyMenu) {
    // The same size as the ready menu Build makes for it, so the strip fills the menu exactly.
    constexpr Engine::Vec2 size{700.0f, 230.0f};
    Engine::SceneObject* holder = child("BoostItems", readyMenu);
    Engine::LayoutRect::Ensure(holder)->SetSizeDelta(size);
    auto* strip = holder->AddComponent<UIPuzzleBoostItemView>();
    // The two blocks have the same place and size, and come before the row and the message, which
    // must lie over whichever block is shown.
    strip->objNormalBlock = part("Normal", holder, {}, size, PanelColor);
    strip->objTutorialBlock = part("Tutorial", holder, {}, size, ChallengeColor);
    Engine::SceneObject* row =
        UI::PopupTemplateParts::Rect("Items", holder->GetTransform(), {0.0f, 25.0f},
                                     {size.x - 20.0f, UIPuzzleItemTemplate::Height})
            ->GetSceneObject();
    auto* layout = row->AddComponent<Engine::RowLayout>();
    layout->SetSpacing(10.0f);
    // Neither sizes nor stretches the items: they keep the size of their template, stand 10 apart
    // and gather in the middle, so a short row stays centred.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    layout->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
    strip->itemRoot = row->GetTransform();
    // A single template for the strip; the buttons themselves are not made here.
    strip->buttonTemplate = UIPuzzleItemTemplate::Make();
    strip->message = label("Message", holder, {0.0f, -85.0f}, {660.0f, 50.0f}, 24);
    // Handed over as a text key, not as finished words, unlike the captions, which are looked up
    // while building.
    strip->defaultMessage = "PreGame_0066";
    // Made last, so it lies over the row and the message. Black at an alpha of 0.35 dims them
    // without hiding them.
    strip->objNoramlCover = part("Cover", holder, {}, size, Engine::Color{0.0f, 0.0f, 0.0f, 0.35f});
    // Needs the blocks and the cover assigned above, and leaves the strip in its normal state.
    strip->SetActiveTutorial(false);
    return strip;
}

// The team switcher over the team stage: a swipe across the stage or its arrows step through the saved
// teams, the stage squeezing out and back in with the new team on it.
ScenePreGameTeamListController* teamSwitcher(MissionChallengeUnits* units, CurveLayout* layout) {
    using Tween = Common::PopUp::PopUpAnimData::Tween;
    // The slide, its animation, the switcher and the touch sender all go on the stage's own
    // object, so the squeeze takes the plates, marks and names along with it.
    Engine::SceneObject* stage = units->GetSceneObject();
    auto* slide = stage->AddComponent<TeamEditSlideAreaView>();
    slide->teamReadyEditAnim = stage->AddComponent<UI::PopUpAnimeParameter>();
    // The groups stand for the two directions and get the same pair of tweens, so stepping forward
    // and back look alike.
    for (int group : {TeamEditSlideAreaView::NextGroup, TeamEditSlideAreaView::PreviousGroup}) {
        Tween::Scale out;
        out.GroupNo = group;
        out.Duration = ScenePreGameBuilder::TeamSlideSeconds;
        out.EaseType = Engine::Ease::Linear;
        // Only the width changes: x goes from 1 to 0 while y stays at 1, so the stage closes
        // towards its middle line.
        out.From = {1.0f, 1.0f};
        out.To = {0.0f, 1.0f};
        slide->teamReadyEditAnim->AnimData.ExitScale.push_back(out);
        // Copied from `out` to take over its group, duration and easing; then the ends are
        // swapped, which makes x run from 0 back to 1. A change to the exit tween therefore
        // changes the entry too.
        Tween::Scale in = out;
        in.From = out.To;
        in.To = out.From;
        slide->teamReadyEditAnim->AnimData.EntryScale.push_back(in);
    }
    slide->curveLayout = layout;
    // Puts a team on the stage. Both kinds of bonus marks are set again along with the team, or
    // the marks of the team before would stay on the new one's plates.
    slide->challengeUnits = [owner = Engine::Ref<MissionChallengeUnits>(units)](ClientData::Unit& team) {
        if (owner) {
            owner->SetTeam(&team);
            owner->SetMacaronBonusIcon(&team);
            owner->SetMissionnBonusIcon(&team);
        }
    };
    auto* switcher = stage->AddComponent<ScenePreGameTeamListController>();
    switcher->teamEditSliderView = slide;
    switcher->touchEventSender = stage->AddComponent<TouchEventSender>();
    const Engine::Ref<ScenePreGameTeamListController> owner(switcher);
    // Makes one arrow and ties it to a method of the switcher. The raw `stage` pointer is fine in
    // this outer lambda, which runs only during the build; the click handler holds the Ref
    // instead.
    const auto arrow = [stage, owner](const char* name, float x, void (ScenePreGameTeamListController::*onClick)()) {
        // Low on the stage, clear of the field's focus buttons, which lie over everything.
        part(name, stage, {x, -85.0f}, {44.0f, 80.0f}, NavigationColor)
            ->AddComponent<UI::UIButton>()
            ->Clicked.Connect([owner, onClick] {
                if (owner) {
                    (owner.Get()->*onClick)();
                }
            });
    };
    // At x -328 and 44 wide it ends at -350, flush with the stage's edge. In height it covers y
    // -375 to -335 on the screen, below the focus button, which ends at -285.
    arrow("ArrowLeft", -328.0f, &ScenePreGameTeamListController::OnClickArrowLeft);
    arrow("ArrowRight", 328.0f, &ScenePreGameTeamListController::OnClickArrowRight);
    return switcher;
}

// The card of the focused mission over the field: its goal, and whether it is met.
UIMissionView* missionCard(Engine::SceneObject* top) {
    Engine::SceneObject* card = part("MissionView", top, {90.0f, 400.0f}, {540.0f, 100.0f}, NavigationColor);
    auto* mission = card->AddComponent<UIMissionView>();
    // Groups the goal and its clear mark, so that hiding the group hides both. The complete and
    // not-open marks hang on the card itself and can be shown without it.
    mission->openMissionGroup = child("Open", card);
    mission->description =
        label("Description", mission->openMissionGroup.Get(), {0.0f, 15.0f}, {500.0f, 50.0f}, 26);
    mission->clearTextObject =
        part("Clear", mission->openMissionGroup.Get(), {210.0f, -30.0f}, {90.0f, 30.0f}, StartColor);
    mission->completeImage = part("Complete", card, {210.0f, -30.0f}, {90.0f, 30.0f}, ChallengeColor);
    // As large as the card and made last, so it covers the goal and the other marks when it is
    // shown.
    mission->missionNotOpen = part("NotOpen", card, {}, {540.0f, 100.0f}, LockColor);
    // With the three marks off, the card starts as an open mission that has not been met.
    for (const auto& hidden : {mission->clearTextObject, mission->completeImage, mission->missionNotOpen}) {
        hidden->SetActive(false);
    }
    return mission;
}

// The lent member in the team strip: its level and event boost marks; a tap opens the helper list.
void helperSlot(Engine::SceneObject* strip, ScenePreGameController* controller) {
    // Writes through controller->view, so Build has to set the view before it calls this.
    UI::UIButton* slot = button("HelperSlot", strip, {250.0f, 0.0f}, {160.0f, 140.0f}, StageColor, controller,
                                [](ScenePreGameController& c) { c.OnHelperSelect(); });
    Engine::SceneObject* slotObject = slot->GetSceneObject();
    label("HelperTitle", slotObject, {0.0f, 50.0f}, {150.0f, 30.0f}, 20)->SetText(
        Localizer::LocalizeUtil::GetString("UnitEdit_0014"));
    // Uses the member element of the team editing's list for the lent member; of its fields only
    // the level text is set here.
    auto* member = slotObject->AddComponent<Scenes::TeamEdit::MemberScrollList::UIMemberElement>();
    member->textLevel = label("Level", slotObject, {0.0f, -45.0f}, {150.0f, 30.0f}, 22);
    controller->view->memberHelper = member;
    // As on the team plates, the small and the large mark share one centre and both start hidden.
    controller->view->helperBonusIcon = part("BonusSmall", slotObject, {-60.0f, 50.0f}, {30.0f, 30.0f}, ChallengeColor);
    controller->view->helperBonusIconLarge =
        part("BonusLarge", slotObject, {-60.0f, 50.0f}, {44.0f, 44.0f}, ChallengeColor);
    controller->view->helperBonusIcon->SetActive(false);
    controller->view->helperBonusIconLarge->SetActive(false);
}

// The mission panel over the field and the score-attack panel in its place.
UIPreGameController* topPanel(Engine::SceneObject* root, ScenePreGameController* controller,
                              MissionChallengeUnits* units) {
    // Has to be built after the view's start button, which the score-attack panel takes over
    // below.
    Engine::SceneObject* top = child("TopUI", root);
    Engine::LayoutRect::Ensure(top)->SetSizeDelta(ReferenceSize);
    auto* panel = top->AddComponent<UIPreGameController>();
    auto* view = top->AddComponent<UIPreGameView>();
    panel->view = view;
    Engine::SceneObject* title = part("Title", top, {0.0f, 560.0f}, {440.0f, 70.0f}, PanelColor);
    view->textMusicName = label("MusicName", title, {}, {420.0f, 60.0f}, 30);
    view->objPresenBoxIcon = part("PresentBox", top, {300.0f, 560.0f}, {90.0f, 90.0f}, ChallengeColor);
    const Engine::Ref<UIPreGameController> owner(panel);
    // Adds a button to a part that exists already and ties it to a method of the panel. The
    // `button` helper above serves the scene controller instead, so the choice between them
    // decides which object gets the click.
    const auto clicks = [owner](Engine::SceneObject* target, void (UIPreGameController::*onClick)()) {
        target->AddComponent<UI::UIButton>()->Clicked.Connect([owner, onClick] {
            if (owner) {
                (owner.Get()->*onClick)();
            }
        });
    };
    clicks(view->objPresenBoxIcon.Get(), &UIPreGameController::OnClickPresentBox);
    // A child of the icon, so it moves and hides with it. Its offset counts from the icon's
    // middle, which puts it at 334, 594 on the screen.
    view->objPresenBoxBadge =
        part("Badge", view->objPresenBoxIcon.Get(), {34.0f, 34.0f}, {50.0f, 34.0f}, BadgeColor);
    view->objPresenBoxCountText = label("Count", view->objPresenBoxBadge.Get(), {}, {50.0f, 30.0f}, 20);
    // Hidden from the start, so no empty count shows before the number of presents is known.
    view->objPresenBoxBadge->SetActive(false);
    view->missionInfoGroup = child("MissionInfo", top);
    panel->missionView = missionCard(top);
    // Lies over the mission card in part, being larger and made after it, and starts hidden.
    view->secretLockedMission = part("SecretLock", top, {0.0f, 440.0f}, {620.0f, 140.0f}, LockColor);
    view->secretLockedMission->SetActive(false);
    view->rewardButton = part("ScoreRewardButton", top, {300.0f, 460.0f}, {90.0f, 80.0f}, StartColor);
    caption(view->rewardButton.Get(), {90.0f, 80.0f}, "PreGame_Reward", 22);
    view->objAreaRewardButton = part("AreaRewardButton", top, {-300.0f, 380.0f}, {90.0f, 80.0f}, StartColor);
    caption(view->objAreaRewardButton.Get(), {90.0f, 80.0f}, "PreGame_Reward", 22);
    // The two reward buttons look alike and share a caption key, but lead to different lists: the
    // right one to the score rewards, the left one to the area's rewards.
    clicks(view->rewardButton.Get(), &UIPreGameController::OnClickScoreRewardList);
    clicks(view->objAreaRewardButton.Get(), &UIPreGameController::OnClickMissionAreaReward);
    // Under the stage's name: the selected mission's help, the switch notice and the team's editing.
    const auto captioned = [top](const char* name, Engine::Vec2 offset, Engine::Vec2 size, Engine::Color color,
                                 const char* key) {
        Engine::SceneObject* made = part(name, top, offset, size, color);
        // The light plates take the dark text of the screen's labels.
        caption(made, size, key, 20, color == NavigationColor ? TextColor : Engine::Color::White());
        return made;
    };
    // The three buttons stand side by side at y 480: x -125 to -55, -35 to 35 and 55 to 205, so 20
    // lies between neighbours.
    clicks(captioned("MissionHelpButton", {-90.0f, 480.0f}, {70.0f, 40.0f}, NavigationColor, "PreGame_Help"),
           &UIPreGameController::OnClickMissionHelp);
    clicks(captioned("SwitchMissionButton", {0.0f, 480.0f}, {70.0f, 40.0f}, SecretColor, "PreGame_Switch"),
           &UIPreGameController::OnClickSwitchMission);
    clicks(captioned("ArrangeUnitsButton", {130.0f, 480.0f}, {150.0f, 40.0f}, ChallengeColor, "PreGame_Arrange"),
           &UIPreGameController::OnClickArrangeUnits);
    // The mission panel and the score-attack panel share this one team stage; neither has a stage
    // of its own, so a change of team shows in both.
    view->missionChallengeUnits = units;
    Engine::SceneObject* scoreAttack = part("ScoreAttack", top, {0.0f, 250.0f}, {700.0f, 420.0f}, PanelColor);
    auto* attack = scoreAttack->AddComponent<PreGameScoreAttackView>();
    attack->controller = panel;
    attack->challengeUnits = view->missionChallengeUnits;
    // Borrows the scene view's start button and makes none. The Ref is copied here, so a button
    // assigned to the view later would not reach this panel; without a view it stays empty.
    attack->buttonStart = controller->view ? controller->view->startButton : Engine::Ref<UI::UIButton>();
    attack->textMissionInfo = label("MissionInfo", scoreAttack, {0.0f, 160.0f}, {660.0f, 50.0f}, 26);
    // Two groups for the two states: the next score and its item, or the notice that everything is
    // cleared. The clear group starts hidden, so one of them shows at a time.
    attack->objNormal = child("Normal", scoreAttack);
    attack->textNextScore = label("NextScore", attack->objNormal.Get(), {0.0f, 60.0f}, {660.0f, 50.0f}, 30);
    attack->textItemName = label("ItemName", attack->objNormal.Get(), {60.0f, -60.0f}, {400.0f, 40.0f}, 24);
    attack->objClear = child("Clear", scoreAttack);
    attack->textAllClear = label("AllClear", attack->objClear.Get(), {}, {660.0f, 60.0f}, 34);
    attack->objClear->SetActive(false);
    // This click goes to the scene controller, unlike the other buttons of the panel.
    button("HelpButton", scoreAttack, {300.0f, 160.0f}, {60.0f, 50.0f}, NavigationColor, controller,
           [](ScenePreGameController& c) { c.OnClickHelp(); });
    // Hidden until it is chosen, because it covers y 40 to 460 and would lie over the mission
    // card.
    scoreAttack->SetActive(false);
    panel->scoreAttackView = attack;
    return panel;
}

}  // namespace

void ScenePreGameBuilder::Build() {
    // The root of everything below. The name is the controller's own constant, so the two cannot
    // drift apart.
    Engine::SceneObject* root = Engine::SceneObject::Create(ScenePreGameController::SceneName);
    root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    // The offsets and sizes in this code are in these units and not in device pixels.
    scaler->SetReferenceSize(ReferenceSize);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* popups = child("PreGamePopupAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    // Ties a directory name to the templates made here, so a popup of this folder can be had from
    // the scene itself.
    popups->DirectoryName = "PreGameScene/PopupPreGame";
    popups->Assets = {UIPopupHartBoostTemplate::Make(),
                      UIPopUpBoostItemTemplate::Make(),
                      UIPopupMissionAreaClearTemplate::Make(),
                      UIPopupScoreRewardTemplate::Make(),
                      UIPopupHelperFilterTemplate::Make(),
                      UIPopupHelperListTemplate::Make(),
                      Scenes::PreGame::UIPopupEventMemberTemplate::Make()};
    // The event pages and their popups, by the event folder's names.
    auto* events = child("EventAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    // Taken from the template's constant, so that the name is kept in one place.
    events->DirectoryName = Scenes::Events::UIEventMacaronTemplate::Directory;
    events->Assets = {Scenes::Events::UIEventMacaronTemplate::Make(),
                      Scenes::Events::UIPopupEventChanceStartConfirmTemplate::Make(),
                      Scenes::PreGame::Event::Tower::SceneEventTowerTemplate::Make(),
                      Scenes::Events::UIPopupEventRewardGetTemplate::Make(),
                      Scenes::Events::UIPopupEventRewardGetTemplate::MakeSp(),
                      Scenes::Events::Ranking::UIMacaronRankingTemplate::Make()};
    // The tower page's popups, by the tower folder's names.
    auto* tower = child("EventTowerAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    tower->DirectoryName = Scenes::PreGame::Event::Tower::UIPopupEventTowerAreaCompTemplate::Directory;
    tower->Assets = {Scenes::PreGame::Event::Tower::UIPopupEventTowerAreaCompTemplate::Make(),
                     Scenes::PreGame::Event::Tower::UIPopupEventPointRewardGetTemplate::Make(),
                     Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardTemplate::Make(),
                     Scenes::PreGame::Event::Tower::UIPopupEventTowerTotalRewardGetTemplate::Make(),
                     Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetTemplate::Make(),
                     Scenes::Events::Ranking::UIEventTowerRankingTemplate::Make()};
    auto* dialogs = child("PreGameDialogAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    dialogs->DirectoryName = "PreGameScene";
    dialogs->Assets = {UI::EventPlayGuideTemplate::Make()};
    // The member information of the team stage's and the helper list's long presses.
    auto* memberInfo = child("MemberInfoAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    memberInfo->DirectoryName = UI::MemberInfomation::UIInfomationMainTemplate::Directory;
    // Set() gives the whole list at once, where the stores above are filled template by template.
    memberInfo->Assets = UI::MemberInfomation::UIInfomationMainTemplate::Set();
    // The cheering boost's explanation, shared with Home.
    auto* social = child("SocialAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    social->DirectoryName = Scenes::Home::UIPopupFirstViewCheerCtrl::Directory;
    social->Assets = {Scenes::Home::UIPopupFirstViewCheerTemplate::Make()};
    // The cheering boost list of the boost button, and the social-network link popups it opens.
    Scenes::Friends::FollowerBoostTemplates::AddTo(*root);
    Scenes::Social::SNSLinkTemplates::AddTo(*root);
    // The titles-acquired popup after a play, and the own profile it leads to.
    Scenes::Profile::ProfileTemplates::AddTo(*root);
    // The present box of the present button, shared with Home.
    auto* presents = child("PresentBoxAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    presents->DirectoryName = UI::PresentBox::PresentBoxTemplates::Directory;
    presents->Assets = UI::PresentBox::PresentBoxTemplates::Set();

    // Made before the field and the views: the lines below fill its fields, and the buttons keep a
    // Ref to it.
    auto* controller = root->AddComponent<ScenePreGameController>();
    // Made before the field, so the background lies under it; it is bound to the field further
    // down, once the field's view exists.
    auto* background = child("StageBgView", root)->AddComponent<StageBgView>();
    Engine::SceneObject* field = MissionFieldTemplate::Make()->Instantiate(root->GetTransform());
    // Moves the field 60 up from the middle.
    Engine::LayoutRect::Ensure(field)->SetAnchoredPosition({0.0f, 60.0f});
    // The field's template has to bring this component with its view and curve layout set, since
    // the next lines go through both without a check.
    controller->missionField = field->GetComponent<MissionFieldController>();
    controller->curveLayout = controller->missionField->view->curveLayout;
    background->BindField(*controller->missionField->view);
    controller->teamListBlock = part("TeamListBlock", root, {0.0f, 250.0f}, {700.0f, 160.0f}, PanelColor);
    // Starts squeezed to nothing in width and height but stays active, so opening the strip is a
    // matter of scale. Its children keep their offsets meanwhile.
    controller->teamListBlock->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::SceneObject* back = child("BackButton", root);
    // The holder has a canvas of its own, which the controller keeps beside the button itself.
    controller->canvasBtnBack = back->AddComponent<Engine::Canvas>();
    controller->uiBtnBack = button("Button", back, {-300.0f, 560.0f}, {110.0f, 110.0f}, BackColor, controller,
                                   [](ScenePreGameController& c) { c.OnBack(); });
    caption(controller->uiBtnBack->GetSceneObject(), {110.0f, 110.0f}, "PreGame_Back", 26);

    // Made after the field and the team strip, so the view's parts lie over both.
    Engine::SceneObject* viewRoot = child("ScenePreGameView", root);
    Engine::LayoutRect::Ensure(viewRoot)->SetSizeDelta(ReferenceSize);
    auto* view = viewRoot->AddComponent<ScenePreGameView>();
    // Has to be set before helperSlot and topPanel run, which both reach the view through the
    // controller.
    controller->view = view;
    helperSlot(controller->teamListBlock.Get(), controller);
    // The team stage lies under the ready menu, which opens over it.
    MissionChallengeUnits* units = challengeUnits(viewRoot);
    view->readyMenu = part("ReadyMenu", viewRoot, {0.0f, 0.0f}, {700.0f, 230.0f}, PanelColor);
    view->boostItemView = boostItemStrip(view->readyMenu.Get());
    // Hidden once the strip in it has been built and set up.
    view->readyMenu->SetActive(false);
    // Centred at y -620 and 94 high, so its lower edge is at -667, the bottom of the screen. It is
    // as wide as the screen.
    view->footer = part("Footer", viewRoot, {0.0f, -620.0f}, {750.0f, 94.0f}, FooterColor);
    view->homeButton = part("HomeButton", view->footer.Get(), {-300.0f, 0.0f}, {120.0f, 80.0f}, BackColor);
    caption(view->homeButton.Get(), {120.0f, 80.0f}, "PreGame_Home", 24);
    // Made as a plain part with a button added, since the view keeps the object in order to show
    // and hide it with the marks in it.
    view->followerBoostButton =
        part("FollowerBoostButton", viewRoot, {260.0f, -440.0f}, {150.0f, 80.0f}, ChallengeColor);
    view->followerBoostButton->AddComponent<UI::UIButton>()->Clicked.Connect(
        [owner = Engine::Ref<ScenePreGameController>(controller)] {
            if (owner) {
                owner->OnClickExpBoost();
            }
        });
    view->followerBoostButton->SetActive(false);
    view->challengeButton =
        button("ChallengeButton", viewRoot, {0.0f, -460.0f}, {300.0f, 110.0f}, ChallengeColor, controller,
               [](ScenePreGameController& c) { c.OnChallenge(-1); });
    caption(view->challengeButton->GetSceneObject(), {300.0f, 110.0f}, "PreGame_Challenge", 40);
    // Has the same place and size as the challenge button and takes its place for the second step.
    // It starts hidden, because being made later it would cover the challenge button and take its
    // touch.
    view->startButton = button("StartButton", viewRoot, {0.0f, -460.0f}, {300.0f, 110.0f}, StartColor,
                               controller, [](ScenePreGameController& c) { c.OnPuzzleStart(); });
    caption(view->startButton->GetSceneObject(), {300.0f, 110.0f}, "PreGame_Start", 40);
    view->startButton->GetSceneObject()->SetActive(false);
    view->followerBoostText = label("Text", view->followerBoostButton.Get(), {}, {140.0f, 60.0f}, 22);
    // The on and off marks lie on the same spot in the button's upper left corner; the mark for a
    // raised boost has the right corner to itself.
    view->BoostOn = part("On", view->followerBoostButton.Get(), {-60.0f, 30.0f}, {24.0f, 24.0f}, StartColor);
    view->BoostOff = part("Off", view->followerBoostButton.Get(), {-60.0f, 30.0f}, {24.0f, 24.0f}, LockColor);
    view->BoostUpObject =
        part("Up", view->followerBoostButton.Get(), {60.0f, 30.0f}, {24.0f, 24.0f}, StartColor);
    view->textModeMission = label("ModeText", viewRoot, {-250.0f, 480.0f}, {220.0f, 40.0f}, 24);
    // The four mode marks share one place, so one should show at a time. The music mark is left on
    // and the loop below hides the other three, which makes the music missions the opening mode.
    view->modeMusicMission = part("ModeMusic", viewRoot, {-250.0f, 520.0f}, {200.0f, 20.0f}, ChallengeColor);
    view->modeSecretMission = part("ModeSecret", viewRoot, {-250.0f, 520.0f}, {200.0f, 20.0f}, LockColor);
    view->modeExtraMission = part("ModeExtra", viewRoot, {-250.0f, 520.0f}, {200.0f, 20.0f}, StartColor);
    view->modeScoreAttack = part("ModeScoreAttack", viewRoot, {-250.0f, 520.0f}, {200.0f, 20.0f}, BackColor);
    for (const auto& mode : {view->modeSecretMission, view->modeExtraMission, view->modeScoreAttack}) {
        mode->SetActive(false);
    }
    // Its count is a child, so hiding the block hides the text too.
    view->objChanceTimeBlock = part("ChanceTime", viewRoot, {0.0f, 400.0f}, {400.0f, 70.0f}, StartColor);
    view->textChanceTimeCount = label("Count", view->objChanceTimeBlock.Get(), {}, {380.0f, 60.0f}, 28);
    view->objChanceTimeBlock->SetActive(false);
    // Fully transparent and as large as the screen. As the last child of the view it lies over the
    // view's other parts and can keep taps from them while it is active.
    view->objTapCover = part("TapCover", viewRoot, {}, ReferenceSize, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    view->objTapCover->SetActive(false);

    controller->missionChallengeUnits = units;
    // Carries the team stage's edit request to the controller, which opens the team editing.
    units->EditRequested.Connect([owner = Engine::Ref<ScenePreGameController>(controller)] {
        if (owner) {
            owner->openUnitEdit();
        }
    });
    // The switcher works on the stage made above, so it cannot come before challengeUnits. The
    // curve layout was taken from the field's view earlier.
    controller->teamListController = teamSwitcher(units, controller->curveLayout.Get());
    // Comes this late because it needs both the team stage and the view's start button.
    auto* panel = topPanel(root, controller, units);
    // From here on the areas are linked to each other: the controller and the switcher get the
    // panel, the view and the panel get one another, and the panel gets the field's view. None of
    // these links is there while the parts are being made.
    controller->preGameController = panel;
    controller->teamListController->uiPreGameController = panel;
    view->topUI = panel;
    panel->scenePreGameView = view;
    panel->missionFieldView = controller->missionField->view;
    // Over the panel, which would otherwise take the taps meant for the field's buttons.
    navigationButtons(root, controller);
}

}  // namespace Brevant::App::PreGame
