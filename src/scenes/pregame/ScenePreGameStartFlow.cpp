/*
 * Carries one press of the start button through to the puzzle scene. The press passes the entry
 * helps, the maintenance notice, the checks of its target, the heart choice and the item
 * confirmation; then the hearts are taken, the assets are loaded and the start request is sent.
 * Steps are chained by callbacks that test the screen before using it, as it may be gone by the
 * time they run. The starting flag keeps a second press out while one is under way, and
 * heartsTaken remembers what a refused start must give back.
 */
#include "scenes/pregame/ScenePreGameStartFlow.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/TeamBonus.h"
#include "player/result/Missions.h"
#include "player/stages/RandomMusic.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/pregame/PuzzleAssetsLoading.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "services/calls/game/GameService.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionMstTableExtension.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::App::PreGame {
namespace {

using Target = ScenePreGameArgs::EFirstTargetUI;
using Mode = Define::GameDefine::GameMode;
using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Extensions::ActionExtension;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using Localizer::LocalizeUtil;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;

DataManager& startData() {
    return DataManager::Instance();
}

// The mission the top UI has selected, as the mission start reports it.
std::optional<ScenePreGameLogic::LogData> chosenMissionLog(const ScenePreGameArgs& arguments,
                                                           std::int32_t index) {
    using LogData = ScenePreGameLogic::LogData;
    // Needs arguments.Music to be set; sendStart tests it before calling.
    auto missions = ScenePreGameLogic::StageMissions(*arguments.Music);
    // Gives 0 for a negative index, an index past the end or an empty entry. With two missions,
    // index 1 gives the second one's id and index 2 gives 0.
    const auto at = [index](const auto& list) -> std::int32_t {
        const auto position = static_cast<std::size_t>(index);
        return index >= 0 && position < list.size() && list[position] ? list[position]->MissionId() : 0;
    };
    switch (arguments.GameMode) {
        case Mode::Extra:
            return LogData::FromExMission(at(missions.ExMissions));
        case Mode::Secret:
            // A secret mission's id fills both missionId and secretId, so id 15 is sent as {15,
            // 15}; the other two modes send {15, 0}.
            return LogData::FromSecretMission(at(missions.SecretMissions));
        case Mode::Mission:
            return LogData::FromMusicMission(at(missions.Missions));
        default:
            // Other modes name no mission here; RequestGameStart replaces the empty value with
            // zeros.
            return std::nullopt;
    }
}

}  // namespace

ScenePreGameStartFlow::ScenePreGameStartFlow(ScenePreGameController& screen) : screen(&screen) {}

// Wraps a step as a callback that does nothing once the screen is gone. The raw flow pointer
// relies on the screen, which owns this flow, so the screen must be tested before the flow is
// touched.
ScenePreGameStartFlow::Action ScenePreGameStartFlow::later(void (ScenePreGameStartFlow::*step)()) {
    return [screen = screen, flow = this, step] {
        if (screen) {
            (flow->*step)();
        }
    };
}

void ScenePreGameStartFlow::OnPuzzleStart() {
    if (starting) {
        return;
    }
    // Set before the help is looked at, so further taps are dropped while the press is held as
    // well as while it runs.
    starting = true;
    if (IsHeldByEntryHelp()) {
        // The press is kept rather than refused: entryHelpEnded picks it up when the last help is
        // done.
        pressHeld = true;
        return;
    }
    beginStart();
}

void ScenePreGameStartFlow::OpenEntryHelp(App::ClientData::TutorialPopup popup, ContentType content,
                                          Action onReported) {
    // The help's guard drops a second one, whose close would never come to release the press.
    if (ClientData::Tutorial::IsOpend()) {
        return;
    }
    // Counted before the dialog is opened, because its close callback may run before the open call
    // returns; entryHelpEnded would then find 0 and leave the count one too high afterwards.
    ++entryHelps;
    // Shared with the close callback, so the test after the open call can tell a help that has
    // already closed from one that was not shown. Without it, a help closed at once would be ended
    // twice.
    const auto closed = std::make_shared<bool>(false);
    startData().Tutorial().OpenTutorialDialog(popup, [screen = screen, flow = this, content, onReported, closed] {
        *closed = true;
        ScenePreGameLogic::ReportContent(content, [screen, flow, onReported] {
            if (screen) {
                // Runs ahead of entryHelpEnded, so what the opener does on the report is done
                // before a held press goes on.
                ActionExtension::SafeCall(onReported);
                flow->entryHelpEnded();
            }
        });
    });
    if (!*closed && !ClientData::Tutorial::IsOpend()) {
        // Nothing could show the help: there is nothing to wait for.
        entryHelpEnded();
    }
}

void ScenePreGameStartFlow::entryHelpEnded() {
    // A help counts until its report has answered, and another can open once the first has closed,
    // so two may be pending. With two pending and a press held, the first end takes the count from
    // 2 to 1 and does nothing; the second takes it to 0 and starts.
    if (entryHelps > 0 && --entryHelps == 0 && pressHeld) {
        pressHeld = false;
        beginStart();
    }
}

// The two ways to fail differ: a refusal at the maintenance notice just ends the press, while a
// target that is no longer valid ends the press and logs the player out.
void ScenePreGameStartFlow::beginStart() {
    checkMaintenanceCountdown(
        [screen = screen, flow = this] {
            if (!screen) {
                return;
            }
            flow->checkPuzzleStart(flow->later(&ScenePreGameStartFlow::requestGameStart), [screen, flow] {
                if (screen) {
                    flow->pressEnded();
                    screen->logout();
                }
            });
        },
        later(&ScenePreGameStartFlow::pressEnded));
}

// Calls onSuccess when no maintenance is near or the player accepts the notice, and onInvalid when
// the player declines or the countdown cannot be fetched. A countdown still usable at the present
// time is answered from the cache without a request.
void ScenePreGameStartFlow::checkMaintenanceCountdown(Action onSuccess, Action onInvalid) {
    // The server's text is only ever the argument of the notice, so it cannot change its format.
    const auto notice = [onInvalid](Action onYes, const std::string& message) {
        UI::UIDialogYesNo::Open(LocalizeUtil::GetString("PreGameMainte_0001"),
                                LocalizeUtil::GetString("PreGameMainte_0002", message), std::string(),
                                std::move(onYes), std::string(), onInvalid, {}, {});
    };
    auto& countdown = startData().MaintenanceCountdown();
    if (countdown.IsUsableAt(Common::Utility::DateUtil::Now())) {
        if (countdown.isSoon()) {
            notice(std::move(onSuccess), countdown.message());
        } else {
            ActionExtension::SafeCall(onSuccess);
        }
        return;
    }
    using Data::Service::Game::GameService;
    GameService::RequestMainteCountdown(
        [onSuccess, onInvalid, notice](const std::optional<GameService::MaintenanceCountdownRes>& answer) {
            if (!answer) {
                ActionExtension::SafeCall(onInvalid);
                return;
            }
            const auto& heard = answer->getMaintenanceCountdown;
            // Stored before the answer is acted on, so another press can use the cache until
            // expiredTime even if the player declines this one.
            startData().MaintenanceCountdown().SetCache(heard.isSoon, heard.message, heard.expiredTime);
            if (heard.isSoon) {
                notice(onSuccess, heard.message);
            } else {
                ActionExtension::SafeCall(onSuccess);
            }
        },
        [onInvalid](const Solvane::Http::DorroResError&,
                    const std::optional<GameService::MaintenanceCountdownRes>&) {
            // A failed request stops the start instead of letting it go on without knowing about
            // maintenance.
            ActionExtension::SafeCall(onInvalid);
        });
}

// Tells whether the target can still be played by the data now held. A number that matches no
// target falls out of the switch and is not valid.
bool ScenePreGameStartFlow::IsValidate(std::int32_t firstTarget) {
    switch (static_cast<Target>(firstTarget)) {
        case Target::PreGame: {
            const std::int32_t stageId = startData().SellectedStageMstId;
            const auto& schedules =
                Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::ScheduleMstTable>();
            // Stage id 0 means no stage is selected, and the test spares the schedule search in
            // that case.
            return stageId != 0 &&
                   Data::TypeMap::MasterData::MissionMstTableExtension::FindSchedule(schedules, stageId);
        }
        case Target::ScoreAttack:
            return startData().IsValidScoreAttackCycleMst();
        case Target::EventMacaron:
        case Target::EventTower:
        case Target::EventMacaronBonusStage:
            // The result is inverted: a true answer from the sync makes the event target not
            // valid.
            return !startData().SyncEventCycleMst();
        case Target::UnitEdit:
            return true;
    }
    return false;
}

// Runs the checks and dialogs of the target showing and ends in onSuccess, in onInvalid or in a
// released press. As beginStart passes a logout for onInvalid, cases that should just let the
// player press again call pressEnded instead.
void ScenePreGameStartFlow::checkPuzzleStart(Action onSuccess, Action onInvalid) {
    if (!screen->isFieldEnabled()) {
        pressEnded();
        return;
    }
    auto& missions = startData().GetMissions();
    // Reset on each start that gets this far, so the 1 set for a score attack does not carry over
    // into a later play of another kind.
    missions.PuzzleBlockColor = 0;
    const auto& arguments = screen->arguments;
    const Target target = arguments->FirstTargetUI;
    if (!IsValidate(static_cast<std::int32_t>(target))) {
        ActionExtension::SafeCall(onInvalid);
        return;
    }
    switch (target) {
        case Target::PreGame: {
            const std::int32_t stageId = arguments->Music ? arguments->Music->Id() : 0;
            const auto& flags = startData().MusicFlags();
            // Without flags there is nowhere to report a first play, so the stage counts as
            // played. This also keeps the report below from using a null pointer.
            const bool played = !flags || flags->GetPlayCount(stageId) > 0;
            // The stage's first play is told before the start, so a lost answer cannot count it twice.
            const auto afterFirstPlay = [played, stageId, flags, ended = later(&ScenePreGameStartFlow::pressEnded)](
                                            Action next) {
                if (played) {
                    ActionExtension::SafeCall(next);
                } else {
                    // The start waits for the report: next goes on to it, and the other callback
                    // releases the press.
                    flags->Report(stageId, next, ended);
                }
            };
            // A tutorial stage skips the heart choice. Otherwise the heart choice comes first and
            // the first-play report follows it, so leaving the choice reports nothing.
            if (startData().Tutorial().IsTutorialStagePlaying) {
                afterFirstPlay(std::move(onSuccess));
            } else {
                openHeartBoost([afterFirstPlay, onSuccess] { afterFirstPlay(onSuccess); });
            }
            return;
        }
        case Target::ScoreAttack:
            missions.PuzzleBlockColor = 1;
            openHeartBoost(std::move(onSuccess));
            return;
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage: {
            if (!ScenePreGameLogic::InEventPeriod()) {
                ActionExtension::SafeCall(onInvalid);
                return;
            }
            // The period is tested a second time after the heart choice, because the event may end
            // while the guide or the popup is open.
            const Action checked = [onSuccess, onInvalid] {
                ActionExtension::SafeCall(ScenePreGameLogic::InEventPeriod() ? onSuccess : onInvalid);
            };
            // The guide is shown until it has been reported as seen; after that the heart choice
            // opens directly.
            if (ScenePreGameLogic::ContentSeen(ContentType::TutorialEventHeartBoost)) {
                openHeartBoost(checked);
            } else {
                openHeartBoostGuide(checked);
            }
            return;
        }
        case Target::EventTower:
            if (!ScenePreGameLogic::InEventPeriod()) {
                ActionExtension::SafeCall(onInvalid);
                return;
            }
            openHeartBoost([screen = screen, onSuccess, onInvalid] {
                // The same second look at the period as for the macaron event: the popup may have
                // stayed open past the end.
                if (!ScenePreGameLogic::InEventPeriod()) {
                    ActionExtension::SafeCall(onInvalid);
                    return;
                }
                if (screen && screen->eventTowerController) {
                    screen->eventTowerController->SetActiveGachaButton(false);
                }
                ActionExtension::SafeCall(onSuccess);
            });
            return;
        case Target::UnitEdit:
            pressEnded();
            return;
    }
}

// Shows the heart boost pages, reports them as seen and then opens the heart choice. ReportContent
// goes on even without a record, so a missing record does not stall the press.
void ScenePreGameStartFlow::openHeartBoostGuide(Action onStart) {
    const auto read = [screen = screen, flow = this, onStart] {
        ScenePreGameLogic::ReportContent(ContentType::TutorialEventHeartBoost, [screen, flow, onStart] {
            if (screen) {
                flow->openHeartBoost(onStart);
            }
        });
    };
    const auto& event = startData().GetEventCycleMst();
    const auto& macaron = screen->uiMacaronController;
    // A guide that cannot be shown is passed as read, so that the heart choice still comes.
    if (!macaron || !UI::UIDialogEventPlayGuide::Open(macaron->GetHeartBoostPageList(),
                                                      LocalizeUtil::GetString("PreGame_0032"),
                                                      event ? event->eventId : 0, read)) {
        read();
    }
}

void ScenePreGameStartFlow::openHeartBoost(Action onStart) {
    const Action ended = later(&ScenePreGameStartFlow::pressEnded);
    // If no popup could be made, none of its buttons can end the press, so it is ended here.
    if (!UIPopupHartBoostController::Create(std::move(onStart), screen->arguments->FirstTargetUI, ended)) {
        ended();
    }
}

void ScenePreGameStartFlow::requestGameStart() {
    auto& logic = screen->Logic();
    // Checked after the heart choice and just before the play, so stamina and prices are weighed
    // as they stand at this point.
    switch (logic.CheckState()) {
        case ScenePreGameLogic::State::LackOfStamina:
            // Either answer ends the press: the heart shop is a way to start again, not this start.
            pressEnded();
            UI::UIDialogYesNo::Open(LocalizeUtil::GetString("PreGame_0005"),
                                    later(&ScenePreGameStartFlow::openHeartShop), nullptr);
            return;
        case ScenePreGameLogic::State::LackOfCoins:
            pressEnded();
            return;
        case ScenePreGameLogic::State::CanBuyItems:
            // Chosen items need a yes before anything is spent. Closing the popup, or failing to
            // make it, releases the press.
            if (auto* confirmation = UIPopupPuzzleItemUse::Create(
                    logic.SelectPuzzleItem.GetSelection(), logic.SelectPuzzleItem.CalculatePriceGold())) {
                confirmation->EventOnClickYes = later(&ScenePreGameStartFlow::playPuzzle);
                confirmation->EventOnClickClose = later(&ScenePreGameStartFlow::pressEnded);
            } else {
                pressEnded();
            }
            return;
        case ScenePreGameLogic::State::ItemNone:
            playPuzzle();
            return;
    }
}

void ScenePreGameStartFlow::openHeartShop() {
    using Data::Service::HeartShop::HeartShopService;
    HeartShopService::GetHeartShop(
        HeartShopService::ShopType::Heart,
        [screen = screen](const std::optional<Data::TypeMap::HeartShop::GetHeartShopRes>& answer) {
            // The answer may arrive after the player has left the screen, or be empty; in both
            // cases no shop is opened.
            if (!screen || !answer) {
                return;
            }
            UI::HeartShopController::Open(
                answer->selectShopItemList,
                [screen] {
                    if (!screen) {
                        return;
                    }
                    auto* header = screen->view ? screen->view->header.Get() : nullptr;
                    if (header) {
                        header->IsSyncDisplaiedJewel = true;
                    }
                    startData().User().SyncJewel(
                        [screen] {
                            if (screen && screen->view && screen->view->header) {
                                screen->view->header->UpdateDisplayingJewelValue(
                                    startData().User().JewelTotal());
                                screen->view->header->IsSyncDisplaiedJewel = false;
                            }
                        },
                        nullptr);
                    if (screen->hasItemStrip()) {
                        screen->view->SetSelectItemCancel(screen->Logic().SelectPuzzleItem);
                    }
                },
                nullptr);
        },
        nullptr);
}

// Gives the stage whose background the play loads, or 0 when there is no music or, for the event
// modes, no event. For random music it also changes the music object, so it must run before that
// music's id is read for the play.
std::int32_t ScenePreGameStartFlow::stageBgIdOfPlay() {
    const auto& arguments = screen->arguments;
    const auto& music = arguments->Music;
    if (!music) {
        return 0;
    }
    switch (arguments->GameMode) {
        case Mode::Macaron:
        case Mode::Tower:
        case Mode::MacaronBonusStage: {
            const auto& event = startData().GetEventCycleMst();
            if (!event) {
                return 0;
            }
            if (auto* random = dynamic_cast<ClientData::RandomMusic*>(music.get())) {
                // The draw comes first, since Id() is then the id of the stage drawn. The same
                // object goes into the puzzle's arguments, so background and play agree.
                random->SetRandomizeMusic(event.get());
                return random->Id();
            }
            return event->stageMstId;
        }
        case Mode::ScoreAttack:
            return music->Id();
        default: {
            const auto current = ScenePreGameLogic::StageMissions(*music).CurrentMission();
            // The current mission's stage takes precedence over the music's own id, and the
            // tutorial mission's stage is replaced by the tutorial stage.
            const std::int32_t stageId = current ? current->StageId() : music->Id();
            return stageId == ClientData::Tutorial::TutorialMissionStageId
                       ? ClientData::Tutorial::TutorialStageId
                       : stageId;
        }
    }
}

void ScenePreGameStartFlow::playPuzzle() {
    auto& logic = screen->Logic();
    const auto& arguments = screen->arguments;
    const auto& view = screen->view;
    if (!logic.Helper) {
        // Everything of a play reads its helper; without one nothing is taken and the player is told.
        pressEnded();
        UI::UIDialogOk::Open(LocalizeUtil::GetString(ScenePreGameController::NoHelperNotice), nullptr);
        return;
    }
    if (view) {
        view->SetTapEnableItems(false);
    }
    // Stays set through the animation, the loading and the request; recoverRefusedStart clears it
    // when the start is refused.
    UI::SceneChange::SetIsSceneChangeing(true);
    // The mode has to be settled before stageBgIdOfPlay, which switches on it, and before it is
    // copied into the puzzle's arguments.
    if (arguments->FirstTargetUI == Target::EventMacaron) {
        arguments->GameMode = Mode::Macaron;
    } else if (arguments->FirstTargetUI == Target::EventMacaronBonusStage) {
        arguments->GameMode = Mode::MacaronBonusStage;
    }
    const std::int32_t stageBgId = stageBgIdOfPlay();
    const auto& music = arguments->Music;
    auto musicMissions =
        music ? ScenePreGameLogic::StageMissions(*music) : ClientData::Mission::MusicMissions();
    const auto stageMission = musicMissions.CurrentMission();
    const auto secretMission = arguments->GameMode == Mode::Secret && music
                                   ? ScenePreGameLogic::SecretAt(*music, music->SecretMissionId())
                                   : nullptr;
    const auto extraMission = arguments->GameMode == Mode::Extra ? musicMissions.CurrentExMission() : nullptr;
    // The mission of the mode being played: the stage's current one unless the mode is secret or
    // extra. It stays null when the secret or extra mission is not found, without falling back to
    // the stage mission.
    std::shared_ptr<ClientData::Mission::MissionBase> modeMission = stageMission;
    if (arguments->GameMode == Mode::Secret) {
        modeMission = secretMission;
    } else if (arguments->GameMode == Mode::Extra) {
        modeMission = extraMission;
    }
    // Event and score attack plays are not on the mission field, so the field is not told of them.
    const bool isStageMode = arguments->GameMode == Mode::Mission || arguments->GameMode == Mode::Secret ||
                             arguments->GameMode == Mode::Extra;
    if (screen->missionField && isStageMode) {
        screen->missionField->OnStartPuzzle(modeMission);
    }
    // The steps that prepare the team for the play run on a copy, not on the entry in Units.
    auto unit = std::make_shared<ClientData::Unit>(startData().Units.Current().Copy());
    unit->SetReserver();
    // The team bonus is worked out only with a leader and both supports present; a team missing
    // one of them plays without it.
    if (unit->Leader() && unit->Support1() && unit->Support2()) {
        const ClientData::TeamBonus bonus(
            std::vector<ClientData::Member*>(unit->Members.begin(), unit->Members.end()));
        for (ClientData::Member* member : unit->Members) {
            member->SetTeamBonus(bonus.bonus);
        }
    }
    unit->ApplyCardBonus();
    // Compares days of the month: a TransitionTime on the 3rd and a server time on the 4th give
    // true, so a start after midnight is marked as a new day.
    const bool isUpdateDaily = logic.TransitionTime.Day() != Solvane::Http::Util::ServerTime::Now().Day();
    if (screen->preGameController) {
        screen->preGameController->selectMission = modeMission;
    }
    GameResult::Missions resultMissions(stageMission, secretMission, extraMission, isUpdateDaily);
    auto puzzleArgs = std::make_shared<PuzzleArgs>(arguments->stageType, music, unit, logic.Helper,
                                                   logic.SelectPuzzleItem.GetSelection(), resultMissions,
                                                   arguments->GameMode, 0);
    puzzleArgs->IsTreasureHolding = false;
    startData().GameMode = arguments->GameMode;
    // Shared by the two callbacks below, which may run after this method has returned: the first
    // writes the number of hearts taken and the second reads it.
    const auto taken = std::make_shared<std::int32_t>(0);
    const auto subtract = [taken] {
        *taken = startData().HeartCount;
        // The hearts go before the server has accepted the start. With a HeartCount of 3 this adds
        // -3, and a refusal later adds the 3 back.
        startData().User().AddHeart(-*taken);
    };
    const auto end = [screen = screen, flow = this, stageBgId, puzzleArgs, taken] {
        if (screen) {
            flow->heartsTaken = *taken;
            flow->onFinishHeartAnimation(stageBgId, puzzleArgs);
        }
    };
    if (view && view->header) {
        view->header->PlayUseHeartAnimation(subtract, end);
    } else {
        // Without a header there is no animation to call the steps, so they run here in the same
        // order: hearts first, then the loading.
        subtract();
        end();
    }
}

void ScenePreGameStartFlow::onFinishHeartAnimation(std::int32_t stageBgId,
                                                   std::shared_ptr<PuzzleArgs> puzzleArgs) {
    UI::SceneChange::SetEnable(true, [screen = screen, flow = this, stageBgId, puzzleArgs] {
        if (!screen) {
            return;
        }
        flow->showLoadingTumbleon(*puzzleArgs);
        // The request is sent after the assets have loaded, so a failed load does not leave a
        // start that the server has already accepted.
        flow->procLoadAssets(stageBgId, [screen, flow, puzzleArgs] {
            if (screen) {
                flow->sendStart(puzzleArgs);
            }
        });
    });
}

void ScenePreGameStartFlow::procLoadAssets(std::int32_t stageBgId, Action onEnd) {
    // Cleared for each attempt; otherwise a failure in an earlier one would stop this load at
    // once.
    loadFailed = false;
    PuzzleAssetsLoading::Start(
        *screen, stageBgId, ScenePreGameLogic::CurrentUnit(), screen->Logic().Helper, std::move(onEnd),
        [screen = screen, flow = this](PuzzleAssetsLoading::Failure failure) {
            // Only the first failure is acted on; the loads still running are stopped by it.
            if (!screen || flow->loadFailed) {
                return;
            }
            flow->loadFailed = true;
            // A failed write goes to the download manager's own handler, while other failures lead
            // to the logout. Both stop the loads still running.
            if (failure == PuzzleAssetsLoading::Failure::WriteAborted) {
                Core::Manager::ResourceDownloadManager::Instance().OnWriteFailed();
                if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
                    assets->StopAllLoadProcess();
                }
                return;
            }
            flow->onAssetBundleLoadError();
        },
        [screen = screen, flow = this] { return !screen || flow->loadFailed; });
}

void ScenePreGameStartFlow::showLoadingTumbleon(const PuzzleArgs& puzzleArgs) {
    UI::LoadingSign::SetMode(UI::LoadingSign::DisplayMode::Center);
    const auto& unit = puzzleArgs.Unit;
    // An empty slot is shown as id 0. The ids are passed in the order first support, leader,
    // second support.
    const auto idOf = [](const ClientData::Member* member) { return member ? member->MemberId() : 0; };
    if (unit) {
        UI::LoadingSign::DisplayTumbleon(idOf(unit->Support1()), idOf(unit->Leader()),
                                         idOf(unit->Support2()));
    }
}

void ScenePreGameStartFlow::onAssetBundleLoadError() {
    Core::Manager::NetworkManager::NotifyLogout(nullptr);
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->StopAllLoadProcess();
    }
}

void ScenePreGameStartFlow::sendStart(const std::shared_ptr<PuzzleArgs>& puzzleArgs) {
    const auto& arguments = *screen->arguments;
    // Stays empty for targets other than the mission field, whose start methods do not take it.
    std::optional<ScenePreGameLogic::LogData> logData;
    if (arguments.FirstTargetUI == Target::PreGame && arguments.Music) {
        logData = chosenMissionLog(arguments,
                                   screen->preGameController ? screen->preGameController->SelectIndex() : 0);
    }
    screen->Logic().RequestGameStart(
        logData,
        [puzzleArgs](ScenePreGameLogic::State, std::int32_t todayFoundTreasureNum, bool isTreasureHolding) {
            // Both treasure values must be in the arguments before the switch, which hands them to
            // the puzzle. This callback does not use the screen, so an accepted start goes on to
            // the puzzle even if the screen has gone.
            puzzleArgs->IsTreasureHolding = isTreasureHolding;
            puzzleArgs->TodayFoundTreasureNum = todayFoundTreasureNum;
            ScreenTransitionManager::SwitchStart(Level::Puzzle, 0, puzzleArgs);
        },
        [screen = screen, flow = this](const Solvane::Http::DorroResError& error) {
            if (screen) {
                flow->recoverRefusedStart(error);
            }
        });
}

void ScenePreGameStartFlow::recoverRefusedStart(const Solvane::Http::DorroResError& error) {
    // The play did not start: what the press took is given back and the screen is usable again.
    startData().User().AddHeart(heartsTaken);
    // Cleared so that the same hearts cannot be given back a second time.
    heartsTaken = 0;
    pressEnded();
    UI::SceneChange::SetIsSceneChangeing(false);
    UI::LoadingSign::HideTumbleon();
    UI::LoadingSign::SetEnable(false);
    UI::SceneChange::SetEnable(false, nullptr);
    if (screen->view) {
        screen->view->SetTapEnableItems(true);
    }
    // Also reached by starts refused before sending, such as a tower without a chosen mission;
    // these bring a client-side error.
    UI::UIDialogOk::Open(error.reason, nullptr);
}

}  // namespace Brevant::App::PreGame
