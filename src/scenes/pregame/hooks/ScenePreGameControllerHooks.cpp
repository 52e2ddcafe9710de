// The pre-game controller's side of the start menu's helper, team, boost-item and cheering-boost
// controls, and of the event pages that open over the screen.

#include <memory>
#include <optional>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/scene/SceneDebugHooks.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/draws/SceneGachaArgs.h"
#include "scenes/draws/shared/GachaPreparer.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::App::PreGame {
namespace {

using Target = ScenePreGameController::Args::EFirstTargetUI;
using Mode = Define::GameDefine::GameMode;
using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using Localizer::LocalizeUtil;
using ChanceTime = ScenePreGameView::ClassDataChanceTime;

DataManager& preGameData() {
    return DataManager::Instance();
}

// Decides in OnHelperSelect whether a chosen helper also changes the bonus icon.
bool isEventTarget(Target target) {
    return target == Target::EventMacaron || target == Target::EventMacaronBonusStage ||
           target == Target::EventTower;
}

// The running chance time as the screen shows it; running says whether it counts as on whatever the
// time (the page told it has begun) or only before its end.
ChanceTime chanceTimeOf(bool running) {
    ChanceTime shown;
    const auto& chance = preGameData().EventInfo.chanceTimeData;
    if (!chance) {
        // Without chance time data the caller gets a default ChanceTime and still passes it to the
        // view.
        return shown;
    }
    shown.isChance = running || chance->endTime > Solvane::Http::Util::ServerTime::Now();
    // The value is in hundredths: 150 becomes 1.5. The cast comes before the division, so the
    // fraction is not cut off.
    shown.Bonus = static_cast<float>(chance->value) / 100.0f;
    shown.EndTime = chance->endTime;
    if (const auto& event = preGameData().GetEventCycleMst()) {
        shown.KomaName = event->komaName;
    }
    return shown;
}

}  // namespace

// ---- helper, team and boost items ----------------------------------------------------------------

void ScenePreGameController::OnHelperSelect() {
    const auto missions =
        arguments->Music ? arguments->Music->GetMissions() : ClientData::Mission::MusicMissions();
    // Without music the popup gets an empty set of missions, and without units an empty unit, so
    // Units.Current() is not asked of an empty collection.
    auto* popup = UIPopupHelperListController::Create(
        missions, preGameData().Units.Count() > 0 ? preGameData().Units.Current() : ClientData::Unit(),
        preGameData().GameMode);
    if (!popup) {
        return;
    }
    const bool scoreAttack = arguments->FirstTargetUI == Target::ScoreAttack;
    // The mission line is hidden for score attack and for macaron play with nothing left to clear.
    // The mode is tested before EventMacaron() is called, so other modes do not touch the macaron
    // missions.
    if (scoreAttack || (preGameData().GameMode == Mode::Macaron &&
                        preGameData().GetMissions().EventMacaron().IsAllClear())) {
        popup->ActivityMissionInfo(false);
    }
    // Runs when the popup has closed, by which time this controller may be gone, so self is
    // tested. A null helper means nothing was chosen, and the earlier choice stays.
    popup->EventOnClosed = [self = self()](const std::shared_ptr<ClientData::Helper>& helper) {
        if (!self || !helper) {
            return;
        }
        // The scene holds the choice and is updated even without a view, which merely displays it.
        self->scene->Helper = helper;
        if (self->view) {
            self->view->SetTeamEditHelper(helper);
            if (isEventTarget(self->arguments->FirstTargetUI)) {
                self->view->SetMacaronBonusIconHelper(helper);
            }
        }
    };
}

void ScenePreGameController::setTeamList() {
    // The calls below use Units.Current(), so an empty collection ends here. The panels are
    // optional and each is tested by itself, so one that is absent does not keep the others from
    // being updated.
    if (preGameData().Units.Count() <= 0) {
        return;
    }
    if (missionChallengeUnits) {
        missionChallengeUnits->SetTeam(&preGameData().Units.Current());
    }
    if (teamListController) {
        teamListController->setLimitationUnit();
    }
    if (curveLayout) {
        curveLayout->SetUnitTeamEditView(preGameData().Units.Current());
    }
    if (preGameController) {
        preGameController->CheckLimitationUnit();
    }
}

void ScenePreGameController::onTapItem(const PuzzleItem& item) {
    // Being payable in either currency is enough to switch the item; the dialog opens only when
    // both tests fail.
    if (scene->isPurchasableItemsViaCoins(item) || scene->isPurchasableItemsViaJewel(item)) {
        puzzleItemSwitch(item);
        return;
    }
    UI::UIDialogOk::Open(LocalizeUtil::GetString("AppClose_0001"), nullptr);
}

void ScenePreGameController::puzzleItemSwitch(const PuzzleItem& item) {
    auto& items = scene->SelectPuzzleItem;
    // The selection changes before the strip is looked for, so it is right even when there is
    // nothing to draw it on.
    items.SwitchUseItem(item);
    if (!hasItemStrip()) {
        return;
    }
    // The view shows the item through the offer's own entry.
    for (const auto& offered : items.HasItems()) {
        if (!offered || offered->Id() != item.Id()) {
            continue;
        }
        // Asked after the switch, so the answer tells which way it went: found means just
        // selected. The two prices are worked out after it as well and therefore cover the new
        // selection.
        if (items.Item(item.Id())) {
            view->SetSelectedItem(*offered, items, items.CalculatePriceGold(), items.CalculatePriceJewel());
        } else {
            view->SetDeselectedItem(*offered, items);
        }
    }
}

void ScenePreGameController::resetPuzzleItemSelected() {
    // Until the tutorial stage has ended, the selection is left as it stands.
    if (!preGameData().Tutorial().IsTutorialStageEnd) {
        return;
    }
    auto& items = scene->SelectPuzzleItem;
    items.UpdateUseUsableItem();
    if (hasItemStrip()) {
        view->SetSelectItemCancel(items);
    }
    for (const auto& item : items.HasItems()) {
        if (item && items.Item(item->Id())) {
            // SwitchUseItem toggles, so only items that are selected at this moment may be passed
            // to it; an unselected one would be switched on by this reset.
            items.SwitchUseItem(*item);
            if (hasItemStrip()) {
                view->SetDeselectedItem(*item, items);
            }
        }
    }
}

void ScenePreGameController::OnClickExpBoost() {
    Scenes::Home::UIPopupFirstViewCheerCtrl::OpenOnFirstUseElseList(
        [self = self()](const Scenes::Friends::FollowerBoostListController::CountRes& answer) {
            if (self) {
                self->setFollowerBoostText(answer);
            }
        });
}

void ScenePreGameController::setFollowerBoostText(
    const Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes& answer) {
    if (view) {
        view->SetFollowerBoostText(answer.selectCheeringBoostCount.totalBoost);
    }
    // The whole answer is kept even without a view; the label needs only its total.
    arguments->BoostList = std::make_shared<Args::BoostCount>(answer);
}

// ---- the event pages -----------------------------------------------------------------------------

void ScenePreGameController::setupChanceTime() {
    if (view) {
        view->SetUIChanceTime(chanceTimeOf(false));
    }
}

void ScenePreGameController::onChanceTimeStart() {
    if (!view) {
        return;
    }
    view->SetUIChanceTime(chanceTimeOf(true));
    // In the bonus stage the display is filled in and then switched off, which matches what
    // SetActiveMacaronBonusStage does on entry.
    if (preGameData().GameMode == Mode::MacaronBonusStage) {
        view->SetActiveChanceTime(false);
    }
}

void ScenePreGameController::SetActiveChanceTime(bool isActive) {
    if (view) {
        view->SetActiveChanceTime(isActive);
    }
}

void ScenePreGameController::SetActiveMacaronBonusStage() {
    // Mode and first target have to change together: GameMode steers checks such as the one in
    // onChanceTimeStart, while FirstTargetUI is what isEventTarget is given.
    preGameData().GameMode = Mode::MacaronBonusStage;
    SetActiveChanceTime(false);
    arguments->FirstTargetUI = Target::EventMacaronBonusStage;
}

void ScenePreGameController::onEventMacaronClear() {
    auto& missions = preGameData().GetMissions();
    // The page's missions are updated only in free play. CacheEventMacaron is tested before the
    // last condition dereferences it, so keep the order.
    if (uiMacaronController && missions.CacheEventMacaron && missions.EventMacaron().IsFreePlay() &&
        missions.CacheEventMacaron->IsFreePlay()) {
        uiMacaronController->UpdateMissions(missions.EventMacaron());
    }
    if (view) {
        // The footer stays hidden through the whole sequence of clear display, titles popup and
        // footer on. Only the popup's callback brings it back, so each way out of this method has
        // to reach titles.
        view->SetActiveFooter(false);
    }
    const auto titles = [self = self()] {
        if (!self) {
            return;
        }
        // This callback runs later still, so it tests self again, and the view with it.
        self->OpenGetUserTitlesPopup([self] {
            if (self && self->view) {
                self->view->SetActiveFooter(true);
            }
        });
    };
    if (uiMacaronController) {
        uiMacaronController->PlayClear(missions, titles);
    } else {
        // With no macaron controller there is no clear to play, so the titles step starts at once.
        titles();
    }
}

void ScenePreGameController::onClickGacha() {
    // A tap during a running scene change is dropped, so it starts neither a second request nor a
    // second switch.
    if (UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    // The switch waits for the answer because the gacha scene's arguments are built from it. That
    // callback captures nothing and does not depend on this controller; the other one logs out
    // through it and so has to test self.
    Scenes::Gacha::GachaPreparer::TransmitEventGachaPrepare(
        [](const Scenes::Gacha::GachaPreparer::OpenListRes& answer, std::int32_t eventGachaId) {
            ScreenTransitionManager::SwitchStart(Level::Gacha, 0, true,
                                                 Scenes::Gacha::SceneGachaArgs::CreateGacha(
                                                     answer.getGachaOpenList, eventGachaId));
        },
        [self = self()] {
            if (self) {
                self->logout();
            }
        });
}

void ScenePreGameController::OnPlayGuide() {
    using EventType = Define::GameDefine::GameEventType;
    const auto& event = preGameData().GetEventCycleMst();
    std::vector<std::int32_t> pages;
    // A missing event counts as type 0 here and as id 0 in the dialog call below, so the pointer
    // is not dereferenced.
    switch (static_cast<EventType>(event ? event->eventType : 0)) {
        case EventType::Macaron:
            // The macaron and tower guides open nothing when their controller is absent or has no
            // pages.
            if (!uiMacaronController || uiMacaronController->GetPlayGuidePageCount() == 0) {
                return;
            }
            pages = uiMacaronController->GetPlayGuidePageList();
            break;
        case EventType::Tower:
            if (!eventTowerController || eventTowerController->GetPlayGuidePageList().empty()) {
                return;
            }
            pages = eventTowerController->GetPlayGuidePageList();
            break;
        // Other event types leave the page list empty and go on to the dialog.
        default:
            break;
    }
    UI::UIDialogEventPlayGuide::Open(pages, LocalizeUtil::GetString("PreGame_0035"),
                                     event ? event->eventId : 0, nullptr);
}

void ScenePreGameController::OnClickHelp() {
    preGameData().Tutorial().OpenTutorialDialog(ClientData::TutorialPopup::TutorialScoreAttack, false,
                                                nullptr);
}

void ScenePreGameController::OnGame() {
    // No arguments go along with this switch, unlike the one in onClickGacha.
    ScreenTransitionManager::SwitchStart(Level::Puzzle, 0);
}

void ScenePreGameController::OnDebugPanel() {
    Brevant::Core::Scene::SceneDebugHooks::OpenOptionsPanel();
}

}  // namespace Brevant::App::PreGame
