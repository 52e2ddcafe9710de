/*
 * Drives the pre-game mission panel: it picks the stage's current mission, shows it and records
 * the choice on the stage record it shares with the caller. Init fills the panel's own mission set
 * first, and both set-up paths then read from it. After that the field view reports index changes
 * through a callback, which moves the selection, refreshes the mission view and tests the team
 * again. The selection has to be in place before the team test, which reads it. Reward and
 * present-box clicks run through dialogs or service answers, and the remaining buttons forward to
 * callbacks that are dropped on destruction.
 */
#include "scenes/pregame/panel/UIPreGameController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "player/missions/MusicMission.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/field/UIMissionView.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "services/calls/present/PresentBoxService.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::App::PreGame {
namespace {

using namespace Data::TypeMap::MasterData;
using Core::Manager::DataManager;
using Core::Manager::MasterDBManager;
using Extensions::ActionExtension;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using Preset = Define::SoundDefine::MainPreset;
using TutorialPopup = ClientData::TutorialPopup;

DataManager& data() {
    return DataManager::Instance();
}

// Mission changes while the curtain is shut only note the index: nothing on the screen is seen.
bool curtainClosed() {
    const auto curtain = UI::SceneChange::Instance();
    return curtain && curtain->IsClosed();
}

ClientData::Unit& currentTeam() {
    return data().Units.Current();
}

}  // namespace

void UIPreGameController::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

bool UIPreGameController::IsVisible() const {
    return GetSceneObject()->ActiveSelf();
}

// With a null stage only music and stageType are stored and the panel stays as it was. The return
// comes before the set-up paths and createBg, which use music without testing it again.
void UIPreGameController::Init(std::shared_ptr<ClientData::Music> stage, bool isSecret, GameMode gameMode,
                               StageType type, const ClientData::Mission::MusicMissions* built) {
    music = std::move(stage);
    stageType = type;
    if (!music) {
        return;
    }
    // One set for the whole panel: each set the store builds copies the stage's lists.
    missions = built ? *built : music->GetMissions();
    if (view) {
        // Score attack needs the title alone. The other modes also go through the view's Init,
        // which works out the team warning and the area reward button.
        if (gameMode == GameMode::ScoreAttack) {
            view->SetTitleMusicName(music->StageMst().stageName);
        } else {
            view->Init(*music, missions, currentTeam(), isSecret, gameMode);
        }
        view->SetIPhoneX();
        view->UpdatePresentBoxCount(data().PresentBoxCountCache);
        // The reward button is off for the three stage-mission modes and on for the other modes,
        // score attack among them.
        view->SetRewardButtonEnabled(gameMode != GameMode::Mission && gameMode != GameMode::Secret &&
                                     gameMode != GameMode::Extra);
    }
    // isSecret chooses the path here, not gameMode. Both paths look missions up in the set filled
    // above, so this has to come after it.
    if (isSecret) {
        initSecretMission();
    } else {
        initMusicMission(gameMode == GameMode::ScoreAttack);
    }
}

// Called by both set-up paths once music is known to be set. The stage type goes along with the
// id, so the two together select the field.
void UIPreGameController::createBg() {
    if (!missionFieldView) {
        return;
    }
    const std::int32_t id =
        music->Id() == ClientData::Tutorial::TutorialMissionStageId ? TutorialStageBgId : music->Id();
    missionFieldView->CreateBg(id, stageType);
}

void UIPreGameController::challengeButton(bool interactable) {
    if (scenePreGameView) {
        scenePreGameView->SetCenterButton(ScenePreGameView::CenterButtonType::challenge);
        scenePreGameView->SetChallengeBtnInteractable(interactable);
    }
}

// Sets up normal, extra and score-attack play. In score attack no mission is displayed, selected
// or tested against the team, but the field, its index callback, the challenge button and the area
// reward are still set up.
void UIPreGameController::initMusicMission(bool scoreAttack) {
    isScoreAttack = scoreAttack;
    std::shared_ptr<MissionBase> shown;
    std::int32_t shownId = 0;
    if (!scoreAttack) {
        // The stage type decides which id of the stage record is written, so normal and extra
        // progress on the same stage do not overwrite each other. Without a current mission the id
        // written is 0.
        if (stageType == StageType::Normal) {
            shown = missions.CurrentMission();
            shownId = shown ? shown->MissionId() : 0;
            music->SetMusicMissionId(shownId);
        } else {
            shown = missions.CurrentExMission();
            shownId = shown ? shown->MissionId() : 0;
            music->SetExtraMissionId(shownId);
        }
        DisplayMissionView(shown);
    }
    createBg();
    challengeButton(true);
    if (view) {
        view->SetSecretMissionLocked(false);
        view->SetActivePresentBox(true);
    }
    if (!scoreAttack) {
        // These fields go in before CheckLimitationUnit, which tests the team against
        // selectMission; called earlier it would judge the mission selected before.
        selectMission = shown;
        // Mission ids count from 1 and the field's index from 0: mission 5 gives index 4, and no
        // mission (id 0) gives -1.
        selectIndex = shownId - 1;
        selectStageId = music->Id();
        CheckLimitationUnit();
    }
    if (missionFieldView) {
        missionFieldView->SetActiveListArrow(selectIndex);
        // The callback holds a Ref to the panel and tests it at each call, so a scroll reported
        // after the Ref has gone empty changes nothing.
        missionFieldView->SetOnChangeIndex(
            [self = Engine::Ref<UIPreGameController>(this)](std::int32_t index) {
                if (self) {
                    self->onChangeStageMission(index);
                }
            });
    }
    // The area reward is worked out from the set, so the set's mission id is first brought into
    // line with the stage record.
    missions.missionId = music->MusicMissionId();
    showAreaCompleteReward(missions);
    // A normal, extra or score-attack set-up leaves no secret mission id behind on the stage
    // record.
    music->SetSecretMissionId(0);
}

// Answers a scroll of the field in normal and extra stages: moves the selection, writes the id to
// the stage record and refreshes everything that depends on the mission.
void UIPreGameController::onChangeStageMission(std::int32_t index) {
    // Written ahead of the curtain test, so SelectIndex follows the field even while selectMission
    // and the stage record keep their earlier values.
    selectIndex = index;
    if (curtainClosed()) {
        return;
    }
    Core::Manager::SoundManager::PlayPreset(Preset::SeScroll);
    // A negative index becomes a huge unsigned number, so the one size test below rejects both
    // ends. Index 4 selects the fifth mission and stores id 5; index -1 selects none and stores id
    // 0.
    const auto at = static_cast<std::size_t>(index);
    if (stageType == StageType::Normal) {
        selectMission = at < missions.Missions.size() ? missions.Missions[at] : nullptr;
        music->SetMusicMissionId(index + 1);
    } else {
        selectMission = at < missions.ExMissions.size() ? missions.ExMissions[at] : nullptr;
        music->SetExtraMissionId(index + 1);
    }
    DisplayMissionView(selectMission);
    CheckLimitationUnit();
    if (missionFieldView) {
        missionFieldView->SetActiveListArrow(index);
    }
    challengeButton(true);
    if (missionView) {
        missionView->MissionNotOpenActivity(false);
    }
}

// Starts on the cached secret mission when there is one. Otherwise it takes the first open mission
// that is not complete, or the last open one when all the open ones are complete. If the first is
// complete and the second is open and incomplete, the second is chosen.
void UIPreGameController::initSecretMission() {
    auto& store = data().GetMissions();
    std::shared_ptr<ClientData::Mission::SecretMission> start = store.CacheSecret;
    if (!start) {
        for (const auto& secret : store.SecretMissions().Missions) {
            if (!secret || !secret->IsOpen()) {
                continue;
            }
            // Set before the completion test, so a completed mission stays as the fallback if the
            // loop finds nothing better.
            start = secret;
            if (!secret->IsComplete()) {
                break;
            }
        }
    }
    const std::int32_t n = start ? start->MissionId() : 0;
    // The id found in the store is turned into a position in the panel's own set: id 3 reads
    // SecretMissions[2]. An id of 0 or one past the end gives null, which showSecret presents as
    // locked.
    const auto at = static_cast<std::size_t>(n - 1);
    const auto mission =
        n >= 1 && at < missions.SecretMissions.size() ? missions.SecretMissions[at] : nullptr;
    music->SetSecretMissionId(n);
    createBg();
    // showSecret moves the list arrow by selectIndex, so the index has to be set before the call.
    selectIndex = n - 1;
    showSecret(mission);
    if (missionFieldView) {
        missionFieldView->SetOnChangeIndex(
            [self = Engine::Ref<UIPreGameController>(this)](std::int32_t index) {
                if (self) {
                    self->onChangeSecretMission(index);
                }
            });
    }
}

// Shared by the first display and by scrolling, so both lock the panel in the same way. A null
// mission is treated like one that is not open. The caller sets selectIndex and the stage record's
// secret id.
void UIPreGameController::showSecret(const std::shared_ptr<ClientData::Mission::SecretMission>& mission) {
    DisplayMissionView(mission);
    const bool open = mission && mission->IsOpen();
    if (view) {
        view->SetSecretMissionLocked(!open);
    }
    // open is false for a null mission, so the && keeps IsComplete from being called on null. A
    // completed secret mission is shown unlocked, yet cannot be challenged again.
    challengeButton(open && !mission->IsComplete());
    selectMission = mission;
    CheckLimitationUnit();
    if (missionFieldView) {
        missionFieldView->SetActiveListArrow(selectIndex);
    }
}

// The secret counterpart of onChangeStageMission. Behind a closed curtain it also stops after
// noting the index, leaving the stage record and the selection alone.
void UIPreGameController::onChangeSecretMission(std::int32_t index) {
    selectIndex = index;
    Core::Manager::SoundManager::PlayPreset(Preset::SeScroll);
    if (curtainClosed()) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    music->SetSecretMissionId(index + 1);
    // An index outside the set passes null, so the panel locks and the challenge button goes off.
    showSecret(index >= 0 && at < missions.SecretMissions.size() ? missions.SecretMissions[at] : nullptr);
}

// Only displays: selectMission stays as it is, so callers that also change the selection set it
// themselves. A null mission is handed on to the view like any other.
void UIPreGameController::DisplayMissionView(const std::shared_ptr<MissionBase>& mission) {
    if (missionView) {
        missionView->SetMission(mission);
        missionView->Display();
    }
}

// onEnd goes to the view to run when the hiding is done, or is run here at once when there is no
// view, so a sequence waiting on it still continues.
void UIPreGameController::HideMissionVew(Action onEnd) {
    if (missionView) {
        missionView->Hide(std::move(onEnd));
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

// Shows the mission before the stage's current one without changing the selection. It works on a
// local set taken from the given stage, which hides the member of the same name.
void UIPreGameController::DisplayPreviousMissionView(ClientData::Music& stage) {
    ClientData::Mission::MusicMissions missions = stage.GetMissions();
    std::int32_t n = 0;
    std::shared_ptr<MissionBase> previous;
    if (stageType == StageType::Normal) {
        // With current mission 5 the search is for id 4. With mission 1, or none, n is 0 and the n
        // > 0 test lets nothing match, so null is displayed. The match is by id, not by position
        // in the list.
        n = std::max(missions.MissionId() - 1, 0);
        for (const auto& mission : missions.Missions) {
            if (n > 0 && mission && mission->MissionId() == n) {
                previous = mission;
            }
        }
    } else {
        n = std::max(missions.ExMissionId() - 1, 0);
        for (const auto& mission : missions.ExMissions) {
            if (n > 0 && mission && mission->MissionId() == n) {
                previous = mission;
            }
        }
    }
    DisplayMissionView(previous);
}

// Moves the character icon to the index with scrolling stopped meanwhile. Without a field view
// there is nothing to wait for and onFinish runs at once.
void UIPreGameController::JumpMission(std::int32_t index, Action onFinish) {
    if (!missionFieldView) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    missionFieldView->SetScrollStop(true);
    // The field Ref is captured instead of this, so releasing the scroll does not depend on the
    // panel still being there. The release comes before onFinish, which may therefore start a
    // further move.
    missionFieldView->CharaIconMove(index, [field = missionFieldView, onFinish = std::move(onFinish)] {
        if (field) {
            field->SetScrollStop(false);
        }
        ActionExtension::SafeCall(onFinish);
    });
}

// Swaps the field and mission view for the score-attack panel and then fills that panel for the
// current team. isScoreAttack is not changed here; Init or SetIsScoreAttack does that.
void UIPreGameController::DisplaySocreAttackView() {
    if (missionFieldView) {
        missionFieldView->SetShown(false);
    }
    if (missionView) {
        missionView->AnimationInSkip();
        missionView->GetSceneObject()->SetActive(false);
    }
    if (scoreAttackView) {
        scoreAttackView->GetSceneObject()->SetActive(true);
    }
    CheckLimitationUnitScoreAttack();
}

void UIPreGameController::CheckLimitationUnit() {
    // The team and the kind of check are recorded before the view test, so CheckedTeamId moves on
    // even when there is no view to show the warning.
    checkedTeamId = currentTeam().Id;
    checkedForScoreAttack = false;
    if (!view) {
        return;
    }
    // In tower mode the mission comes from the tower event's data, and selectMission plays no
    // part. The mode is read from the player data, not from what Init was given.
    if (data().GameMode == GameMode::Tower) {
        view->LimitationUnitTower(data().GetMissions().EventTower().CurrentMission(), currentTeam());
        return;
    }
    view->LimitationUnit(selectMission, currentTeam());
}

// Works from the unit, the master tables and the player's weekly total alone, touching no panel,
// which is why it can be static.
PreGameScoreAttackView::ClassData UIPreGameController::MakeScoreAttackData(const ClientData::Unit& unit) {
    PreGameScoreAttackView::ClassData result;
    if (const auto& cycle = data().GetScoreAttackCycleMst()) {
        // The cycle row is wrapped in a temporary mission so that the usual limitation test can be
        // used on it. The unit has to be set before the test is asked. Without a cycle row both
        // fields keep their defaults.
        ClientData::Mission::MusicMission mission(
            ClientData::Mission::MissionWraper::FromScoreAttackCycleMst(cycle.get()));
        mission.SetValidateUnit(unit);
        result.PlayRequirment = mission.Description();
        result.isPlayable = mission.IsSatisfyLimitation();
    }
    const auto& db = MasterDBManager::Instance();
    const auto rows =
        db.Get<WeeklyTotalScoreRewardMstTable>().GetData([](const WeeklyTotalScoreRewardMst& row) {
            return Common::Utility::DateUtil::IsRange(row.startTime, row.endTime);
        });
    result.NowScore = data().User().TotalWeekHighScore;
    // Stays true unless a threshold above the score is found, so having no rows in force also
    // counts as all clear.
    result.IsAllClear = true;
    std::uint64_t previous = 0;
    for (const auto* row : rows) {
        const auto threshold = static_cast<std::uint64_t>(row->totalScore);
        // The first row above the score ends the walk, which relies on the rows coming in
        // ascending totalScore. With thresholds 1000, 3000 and 5000 and a score of 3000, the third
        // row matches: previous is 3000 and next is 5000. A score equal to a threshold has reached
        // it.
        if (threshold > result.NowScore) {
            const std::int32_t rewardId = row->rewardMstId;
            // A missing reward row leaves only the item fields unset; the two score bounds are
            // still filled in below.
            if (const auto reward = db.Get<RewardMstTable>().GetSingleData(
                    [rewardId](const RewardMst& line) { return line.rewardId == rewardId; })) {
                result.RewardItemNum = reward->num;
                result.ReardItemMst = db.Get<ItemMstTable>().GetSingleData(reward->itemMstId);
            }
            result.IsAllClear = false;
            result.MaxScorePrev = previous;
            result.MaxScoreNext = threshold;
            break;
        }
        previous = threshold;
    }
    return result;
}

// The score-attack twin of CheckLimitationUnit. It raises checkedForScoreAttack, so a caller can
// tell which of the two checks CheckedTeamId belongs to.
void UIPreGameController::CheckLimitationUnitScoreAttack() {
    checkedTeamId = currentTeam().Id;
    checkedForScoreAttack = true;
    if (scoreAttackView) {
        scoreAttackView->SetUI(MakeScoreAttackData(currentTeam()));
    }
}

// Refreshes the area reward from a set newly taken from the given stage. The panel's own missions
// stay as they were, while areaId and selectStageId follow the new set.
void UIPreGameController::SetAreaCompleteReward(ClientData::Music& stage) {
    if (stageType == StageType::Extra) {
        return;
    }
    ClientData::Mission::MusicMissions fresh = stage.GetMissions();
    showAreaCompleteReward(fresh);
}

void UIPreGameController::showAreaCompleteReward(ClientData::Mission::MusicMissions& set) {
    if (stageType == StageType::Extra) {
        return;
    }
    // Areas hold 20 missions: ids 1 to 20 give area 1 and id 21 gives area 2. Id 0 also gives area
    // 1, as -1 / 20 truncates to 0. Both ids are stored before the lookups, so
    // OnClickMissionAreaReward uses them even when no reward row is found.
    areaId = AreaOf(set.MissionId());
    selectStageId = set.StageId;
    const std::int32_t stageId = selectStageId;
    const std::int32_t area = areaId;
    const auto& db = MasterDBManager::Instance();
    const auto row = db.Get<UserMissionAreaCompleteRewardMstTable>().GetSingleData(
        [stageId, area](const UserMissionAreaCompleteRewardMst& r) {
            return r.stageId == stageId && r.areaId == area;
        });
    if (!row) {
        Debug::LogWarning("UserMissionAreaCompleteRewardMstが取得できません");
        return;
    }
    const std::int32_t rewardId = row->rewardId;
    const auto reward = db.Get<RewardMstTable>().GetSingleData(
        [rewardId](const RewardMst& line) { return line.rewardId == rewardId; });
    if (!reward || !missionFieldView) {
        return;
    }
    // A card id above 0 makes it a card reward, otherwise the item id is used. The contents come
    // from the area row in both cases, not from the reward row.
    if (reward->cardMstId <= 0) {
        missionFieldView->SetReward(reward->itemMstId, row->contents);
    } else {
        missionFieldView->SetCardReward(static_cast<std::int32_t>(reward->cardMstId), row->contents);
    }
}

// Once the tutorial has been seen the popup opens directly. The first time, the dialog, the report
// and the popup run one after the other. The ids are copied up front, so a selection changed
// during that chain does not alter which area is shown.
void UIPreGameController::OnClickMissionAreaReward() {
    const std::int32_t stageId = selectStageId;
    const std::int32_t area = areaId;
    if (ScenePreGameLogic::ContentSeen(ContentType::TutorialMissionAreaCompPopup)) {
        UIPopupMissionAreaClearController::Open(stageId, area);
        return;
    }
    data().Tutorial().OpenTutorialDialog(TutorialPopup::TutorialMissionAreaCompPopup, [stageId, area] {
        // The reward shows whether the report went through or not: the player asked for it.
        ScenePreGameLogic::ReportContent(ContentType::TutorialMissionAreaCompPopup,
                                         [stageId, area] { UIPopupMissionAreaClearController::Open(stageId, area); });
    });
}

// The reward list opens within the same click whether or not the tutorial dialog was opened;
// unlike the area reward, it does not wait for the dialog or its report.
void UIPreGameController::OnClickScoreRewardList() {
    if (!ScenePreGameLogic::ContentSeen(ContentType::TutorialScoreAttackReward)) {
        data().Tutorial().OpenTutorialDialog(TutorialPopup::TutorialScoreAttackReward, [] {
            ScenePreGameLogic::ReportContent(ContentType::TutorialScoreAttackReward, nullptr);
        });
    }
    UIPopupScoreRewardController::Open(nullptr);
}

void UIPreGameController::OnClickPresentBox() {
    OpenPresentBox(nullptr);
}

void UIPreGameController::OpenPresentBox(std::function<void(std::int32_t)> onFinished) {
    if (!onFinished) {
        // The default holds the view's Ref instead of the panel, and tests it because the box is
        // quit long after this call returns.
        onFinished = [panel = view](std::int32_t count) {
            if (panel) {
                panel->UpdatePresentBoxCount(count);
            }
        };
    }
    using Service = Data::Service::Present::PresentBoxService;
    Service::GetPresentBoxData(
        Service::PresentSort::All, Service::PresentSort2::GetNew,
        [self = Engine::Ref<UIPreGameController>(this), onFinished](const auto& answer) {
            if (!answer) {
                return;
            }
            // The player data takes in the answer first, since the box is opened on
            // data().Present() just below.
            data().UpdateFromResponse(*answer);
            // If the panel or its scene view has gone by the time the answer arrives, the box is
            // opened with a null header.
            UI::UIHeaderController* header =
                self && self->scenePreGameView ? self->scenePreGameView->header.Get() : nullptr;
            auto* box = UI::PresentBox::PresentBoxMainController::Open(data().Present(), header);
            if (!box) {
                return;
            }
            // The count is read when the box is quit, not when this is set, so presents received
            // in between are accounted for.
            box->OnQuit = [onFinished] { ActionExtension::SafeCall(onFinished, data().RecieptAllCount); };
            box->OnPresentReceived = [self](bool) {
                if (self) {
                    ActionExtension::SafeCall(self->onRecievedPresent);
                }
            };
        },
        // A refused list leaves the box shut and the badge as it was.
        [](const auto&, const auto&) {});
}

void UIPreGameController::SetStartBtnEnabled(bool isEnable) {
    if (scenePreGameView) {
        scenePreGameView->SetStartBtnEnabled(isEnable);
    }
}

// This and the following click handlers hold no logic of their own: they pass the click to the
// callback the owner has set.
void UIPreGameController::OnClickStart() {
    ActionExtension::SafeCall(OnPuzzleStart);
}

void UIPreGameController::OnClickReset() {
    ActionExtension::SafeCall(OnRestart);
}

void UIPreGameController::OnClickHelperSelect() {
    ActionExtension::SafeCall(OnHelperSelect);
}

void UIPreGameController::OnClickMissionHelp() {
    ActionExtension::SafeCall(OnMissionHelp);
}

void UIPreGameController::OnClickSwitchMission() {
    ActionExtension::SafeCall(OnSwitchMission);
}

void UIPreGameController::OnClickBack() {
    ActionExtension::SafeCall(EventOnSelectBack);
}

void UIPreGameController::OnClickArrangeUnits() {
    ActionExtension::SafeCall(EventOnSelectUnitEdit);
}

// Emptying the callbacks releases whatever their closures captured and makes sure no later click
// reaches an owner through this panel.
void UIPreGameController::OnDestroy() {
    onRecievedPresent = nullptr;
    EventOnSelectBack = nullptr;
    EventOnSelectUnitEdit = nullptr;
    OnMissionHelp = nullptr;
    OnSwitchMission = nullptr;
    OnHelperSelect = nullptr;
    OnPuzzleStart = nullptr;
    OnRestart = nullptr;
}

}  // namespace Brevant::App::PreGame
