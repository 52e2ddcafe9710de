/*
 * Runs the scene shown after a play: it opens the result pages one by one, then requests fresh
 * data and returns to the pre-game. init checks the arguments and creates the model; openNextView
 * advances the model's current page and opens it, and the page's EventOnEnd calls openNextView
 * again. A page that has nothing to show or was not created is passed over by calling openNextView
 * at once. After the last page OnGameHome, requestPrepare and returnToPreGame follow in that
 * order, filling basicData and boostCount before preGameArgs reads them.
 */
#include "scenes/result/SceneGameResultController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/log/Debug.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/expgain/UIExpGainMemberController.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/minievent/UIMiniEventController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "services/calls/basic/GetBasicDataAfterPuzzleService.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/calls/game/GameService.h"
#include "storage/master/MasterDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::GameResult {
namespace {

using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using PreGameArgs = App::PreGame::ScenePreGameArgs;
using Parameter = Data::TypeMap::GameResult::Parameter;
using Mode = SceneGameResult::Mode;

// The modes played on a stage with missions and stars. Tower is left out: it has its own mission
// check and reports no star progress.
bool isStageMode(Mode mode) {
    return mode == Mode::Mission || mode == Mode::Secret || mode == Mode::Extra;
}

template <class List>
bool allComplete(const List& missions) {
    // An empty list counts as complete, since all_of is true when there is nothing to test.
    return std::all_of(missions.begin(), missions.end(),
                       [](const auto& mission) { return mission->IsComplete(); });
}

// A reward of the total-score table still ahead of the total before the play.
bool hasMiniEventRewardAbove(std::int64_t beforeScore) {
    using Data::TypeMap::MasterData::MiniEventTotalScoreMst;
    const auto& rows =
        Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::MiniEventTotalScoreMstTable>();
    // Strictly above: with 1000 points before the play, a reward at 1000 is already reached and
    // does not count, while one at 1500 does.
    return rows.GetCount([beforeScore](const MiniEventTotalScoreMst& row) {
               return row.arrivalTotalScore > beforeScore;
           }) > 0;
}

void switchHome() {
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
}

// A request that failed after the request layer had its say ends the return chain at home.
template <class Response>
Data::Service::ServicePost::OnError<Response> homeOnError() {
    // Neither the error nor the response is looked at. The handler holds no reference to the
    // scene, so it works even when the scene is gone.
    return [](const Solvane::Http::DorroResError&, const std::optional<Response>&) { switchHome(); };
}

// A page ends by destroying itself and opening the next one.
template <class Page>
void chainPage(Page* page, const Engine::Ref<SceneGameResultController>& scene, bool keepPage = false) {
    // Both the page and the scene are held as checked references, because either may be destroyed
    // before the page ends. The old page is destroyed before the next one opens; with keepPage it
    // stays on screen and only the chain moves on.
    page->EventOnEnd = [scene, page = Engine::Ref<Page>(page), keepPage] {
        if (page && !keepPage) {
            Engine::Destroy(page->GetSceneObject());
        }
        if (scene) {
            scene->openNextView();
        }
    };
}

}  // namespace

void SceneGameResultController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    // One asset holder per directory is put under the root before the controller is added, so the
    // page templates are in place by the time a page is asked for.
    for (const auto& [directory, assets] :
         {std::pair{ResultPageTemplates::PagesDirectory, ResultPageTemplates::Pages()},
          std::pair{ResultPageTemplates::MemberInfoDirectory, ResultPageTemplates::MemberInfo()}}) {
        auto* set = Engine::SceneObject::Create(std::string(directory) + "Assets", root->GetTransform())
                        ->AddComponent<Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = directory;
        set->Assets = assets;
    }
    auto* controller = root->AddComponent<SceneGameResultController>();
    controller->sceneGameResultView = Engine::SceneObject::Create("SceneGameResultView", root->GetTransform())
                                          ->AddComponent<SceneGameResultView>();
}

void SceneGameResultController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) {
    SceneBaseController::init(pageIndex, args);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainHome::BgmResult);
    header = UI::UIHeaderController::Create(false);
    // The header may be absent, and the scene goes on without it; the pages receive it as it is.
    if (header) {
        header->UndispButtons();
    }
    const Engine::Ref<Core::Manager::ApplicationManager> application =
        Core::Manager::ApplicationManager::Instance();
    if (!application || !application->IsReady) {
        // Nothing of the player's data can be trusted before the ready chain: back to the title.
        Debug::LogError("通信処理の失敗");
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
        return;
    }
    auto resultArgs = std::dynamic_pointer_cast<Args>(args);
    // The methods below use GameResult and Score without testing them, so a scene opened without
    // either must not get past this point. The model is not created then, and no page opens.
    if (!resultArgs || !resultArgs->GameResult || !resultArgs->Score) {
        Debug::LogError("SceneGameResult: opened without a play's result");
        switchHome();
        return;
    }
    scene = std::make_shared<SceneGameResult>(std::move(resultArgs));
    updateTowerEventPoints();
    // A play can come without music; the scene's own view is then left uninitialised while the
    // pages still run.
    if (sceneGameResultView && scene->Args->GameResult->Music) {
        sceneGameResultView->Init(scene->GameMode(), *scene->Args->GameResult->Music);
    }
    // The first page opens from this callback. The model starts at None, so that first step yields
    // Missions, or ItemAndScore for score attack.
    UI::SceneChange::SetEnable(false, [self = Engine::Ref<SceneGameResultController>(this)] {
        if (self) {
            self->openNextView();
        }
    });
}

// Adds the play's tower points to the running total and keeps the total from before. With 500
// points and a play worth 120, the earlier total is 500 and the new one 620. It must run once per
// result, since a second run would add the points again.
void SceneGameResultController::updateTowerEventPoints() const {
    auto& data = DataManager::Instance();
    // Copied in every mode, so after a play outside the tower both totals are equal and show no
    // gain.
    data.BeforeTotalEventPoint = data.TotalEventPoint;
    if (const auto* tower = std::get_if<Parameter::Tower>(&scene->Args->GameResult->GetSource())) {
        data.TotalEventPoint += tower->totalEventPoint;
    }
    // Asked last, when both totals already stand for this play.
    data.IsTowerRewardShow =
        !PreGame::Event::Tower::SceneEventTowerController::GetTowerRewardPrefabtList().empty();
}

void SceneGameResultController::openNextView() {
    // The model moves on before the page is opened, so currentView names the page being opened and
    // a skipped page is not tried again. Each of the values getNextView returns has a case here; a
    // new page needs one too, or the chain stops at the log.
    switch (scene->FowardCurrentView()) {
        case View::Missions:
        case View::ScoreAll:
            openMissionsView();
            return;
        case View::ItemAndScore:
            openItemAndScoreView();
            return;
        case View::MiniEvent:
            openMiniEventView();
            return;
        case View::GainMemberExp:
            openGainMemberExpView();
            return;
        case View::Follow:
            openFollowView();
            return;
        case View::End:
            OnGameHome();
            return;
        default:
            Debug::LogError("SceneGameResult: no page " +
                            std::to_string(static_cast<std::int32_t>(scene->currentView)));
    }
}

// Tells whether the missions page would have nothing new to show. Modes that are neither tower nor
// stage modes, score attack among them, always get the page.
bool SceneGameResultController::isMissionsPageEmpty() const {
    const auto& result = *scene->Args->GameResult;
    const Mode mode = scene->GameMode();
    if (mode == Mode::Tower) {
        return isTowerMissionDone();
    }
    if (!isStageMode(mode)) {
        return false;
    }
    // Treasure won in this play has to be shown, however complete the missions are.
    if (const auto* treasure = result.TreasureList(); treasure && !treasure->empty()) {
        return false;
    }
    auto& missions = DataManager::Instance().GetMissions();
    const auto& played = result.Missions;
    bool stageComplete = false;
    bool alreadyDone = false;
    // If the mission of the play's kind is missing, both flags stay false and the page is shown.
    if (mode == Mode::Mission && played.MusicMission()) {
        stageComplete =
            allComplete(missions.GetMusicMissions(played.MusicMission()->MissionMst().StageId()).Missions);
        alreadyDone = played.MusicMission()->IsComplete();
    } else if (mode == Mode::Extra && played.ExMission()) {
        stageComplete =
            allComplete(missions.GetMusicMissions(played.ExMission()->MissionMst().StageId()).ExMissions);
        alreadyDone = played.ExMission()->IsComplete();
    } else if (mode == Mode::Secret) {
        // Secret missions are judged as a whole and not by stage, so stageComplete here means that
        // all of them are clear.
        stageComplete = missions.SecretMissions().IsAllClear();
        alreadyDone = played.SecretMission() && played.SecretMission()->IsComplete();
    }
    // Two ways to be empty: everything is complete, or the played mission is complete and the play
    // did not set isMusicMissionClear. With other missions open and the played one complete, the
    // page is skipped if that flag is false and shown if it is true.
    return stageComplete || (!played.isMusicMissionClear && alreadyDone);
}

bool SceneGameResultController::isTowerMissionDone() const {
    const auto* tower = std::get_if<Parameter::Tower>(&scene->Args->GameResult->GetSource());
    // Without tower data there is nothing to judge, and treasure must be shown, so in both cases
    // the page opens.
    if (!tower || !tower->treasureList.empty()) {
        return false;
    }
    const auto& list = DataManager::Instance().GetMissions().EventTower().EventMissionList();
    // The list may contain null entries, which the search steps over.
    const auto played = std::ranges::find_if(list, [id = tower->eventData.missionId](const auto& mission) {
        return mission && mission->MissionId == id;
    });
    // Skipped only for a mission that is in the list, is clear and was not played for the first
    // time. A mission that is not found gets the page.
    return played != list.end() && !(*played)->IsFirstPlay() && (*played)->IsClear;
}

void SceneGameResultController::openMissionsView() {
    // Reported before the empty check, so that the stars count even when the page is skipped.
    reportStarProgress();
    if (isMissionsPageEmpty()) {
        openNextView();
        return;
    }
    const auto& result = scene->Args->GameResult;
    // Either pointer may be null: a missing list becomes an empty one and a missing score attack
    // becomes nullopt. The list has to be handed to the page before it is reset on the result
    // below.
    const auto* opened = result->OpenSecretMission();
    const auto* scoreAttack = result->ScoreAttack();
    auto* page = Missions::UIMissionsController::Create(
        header, result, scene->Args->Score, result->Missions,
        opened ? *opened : Missions::UIMissionsController::OpenedList{},
        result->Music && result->Music->SecretMissionId() != 0,
        scoreAttack ? std::optional(*scoreAttack) : std::nullopt);
    // The page keeps its own list: what it shows is done.
    result->SetOpenSecretMission({});
    if (!page) {
        openNextView();
        return;
    }
    chainPage(page, Engine::Ref<SceneGameResultController>(this));
}

void SceneGameResultController::reportStarProgress() {
    if (!isStageMode(scene->GameMode())) {
        return;
    }
    const std::int32_t stars = scene->Args->GameResult->Star();
    // StarThresholds and AchievementSettings are read with the same index and must stay in step.
    // Each threshold is tested by itself, so a star count that meets two of them sends two
    // reports, and a later play sends them again.
    for (std::size_t i = 0; i < StarThresholds.size(); ++i) {
        if (stars >= StarThresholds[i]) {
            Solvane::Social::SolvaneSocial::ReportProgress(Engine::Settings::Get(AchievementSettings[i]),
                                                           100.0, nullptr);
        }
    }
}

void SceneGameResultController::openItemAndScoreView() {
    const auto& args = *scene->Args;
    // The weekly best is the one held before OnGameHome stores the server's new value, so this
    // page must come before that request.
    auto* page = ItemAndScore::UIItemAndScoreController::Create(header, args.GameResult, args.Score,
                                                                DataManager::Instance().User().WeekHighScore,
                                                                args.GameResult->Helper);
    if (!page) {
        openNextView();
        return;
    }
    chainPage(page, Engine::Ref<SceneGameResultController>(this));
}

void SceneGameResultController::openMiniEventView() {
    const auto& records = scene->Args->GameResult->miniEvent();
    // The tutorial stage skips the page. The empty test has to stand before front(), which needs
    // at least one record; the first record's score from before the play decides for the whole
    // list.
    if (DataManager::Instance().Tutorial().IsTutorialStagePlaying || records.empty() ||
        !hasMiniEventRewardAbove(records.front().beforeScore)) {
        openNextView();
        return;
    }
    auto* page = MiniEvent::UIMiniEventController::Open(records);
    if (!page) {
        openNextView();
        return;
    }
    chainPage(page, Engine::Ref<SceneGameResultController>(this));
}

void SceneGameResultController::openGainMemberExpView() {
    const auto& result = *scene->Args->GameResult;
    // The page gets its own model with the members from before the play beside those after it, so
    // that it can show the difference. The scene gives the model away with the move and keeps no
    // hold on it.
    auto model = std::make_shared<ExpGainMember::UIExpGainMemberModel>();
    model->Header = header;
    model->MemberExp = result.MemberExp;
    model->MembersPreGame = result.PreGameMembers;
    model->Members = result.Members;
    model->MembersBoostExpBlade = result.MembersBoostExpBlade();
    model->MembersBoostExpHeart = result.MembersBoostExpHeart();
    model->missions = result.Missions;
    auto* page = ExpGainMember::UIExpGainMemberController::Create(std::move(model));
    if (!page) {
        openNextView();
        return;
    }
    chainPage(page, Engine::Ref<SceneGameResultController>(this));
}

void SceneGameResultController::openFollowView() {
    // The follow page stays on screen while the return chain runs.
    auto* page = Follow::UIFollowController::Create(scene->Args->GameResult->Helper);
    if (!page) {
        openNextView();
        return;
    }
    // True keeps the page alive. The step after Follow is End, so its end event starts the
    // requests in OnGameHome.
    chainPage(page, Engine::Ref<SceneGameResultController>(this), true);
}

void SceneGameResultController::OnGameHome() {
    using Data::Service::Basic::GetBasicDataAfterPuzzleService;
    using Data::Service::FollowerBoost::FollowerBoostService;
    using AfterPuzzle = GetBasicDataAfterPuzzleService::Response;
    // The requests run one inside the other's answer: basic data, then the boost count, then the
    // prepare call for the mode. A refused request ends the chain at home.
    GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(
        static_cast<std::int32_t>(scene->Args->stageType),
        [self = Engine::Ref<SceneGameResultController>(this)](const std::optional<AfterPuzzle>& answer) {
            if (!self || !answer) {
                return;
            }
            // The user's weekly best and stars are brought up to date first; the whole answer is
            // then kept in basicData for the pre-game arguments.
            auto& user = DataManager::Instance().User();
            user.UpdateWeeklyHighScore(answer->getBasicDataAfterPuzzle.weeklyHighScore);
            user.UpdateStar(answer->getBasicDataAfterPuzzle.star);
            self->basicData = std::make_shared<BasicData>(answer->getBasicDataAfterPuzzle);
            FollowerBoostService::GetFollowerBoostCount(
                [self](const std::optional<BoostCount>& boost) {
                    // Checked again, because the scene may have gone while this second request was
                    // under way.
                    if (!self) {
                        return;
                    }
                    // An answer without its count leaves as a refused one does, not on the last page.
                    if (!boost) {
                        switchHome();
                        return;
                    }
                    self->boostCount = std::make_shared<BoostCount>(*boost);
                    self->requestPrepare();
                },
                homeOnError<BoostCount>());
        },
        homeOnError<AfterPuzzle>());
}

void SceneGameResultController::requestPrepare() {
    using Data::Service::Game::GameService;
    // The shared last step of the four prepare calls, whatever the mode. It is copied into each
    // callback and holds only a checked reference to the scene.
    auto onPrepared = [self = Engine::Ref<SceneGameResultController>(this)] {
        if (self) {
            self->returnToPreGame();
        }
    };
    const auto& result = *scene->Args->GameResult;
    // The cases match those in preGameArgs, so a mode added to one switch has to be considered in
    // the other: this one prepares on the server what that one opens.
    switch (scene->GameMode()) {
        case Mode::ScoreAttack:
            GameService::ScoreAttackPrepare([onPrepared](const auto&) { onPrepared(); },
                                            homeOnError<GameService::GameScoreAttackRes>());
            return;
        case Mode::Macaron:
        case Mode::MacaronBonusStage:
            GameService::EventPrepare(
                [onPrepared](const std::optional<GameService::GameEventPrepareRes>& answer) {
                    // The ranking data is refreshed only if the answer carries a holding event.
                    // Without one the old data stays and the return still goes on.
                    if (answer && answer->getHoldingEvent) {
                        auto& data = DataManager::Instance();
                        data.UpdateMacaronEventRankingData(answer->getHoldingEvent->rankingData);
                        data.EventInfo.weeklyRankingData = answer->getHoldingEvent->weeklyRankingData;
                    }
                    onPrepared();
                },
                homeOnError<GameService::GameEventPrepareRes>());
            return;
        case Mode::Tower:
            GameService::TowerEventPrepare([onPrepared](const auto&) { onPrepared(); },
                                           homeOnError<GameService::GameTowerEventPrepareRes>());
            return;
        default:
            GameService::Prepare(
                result.Music ? result.Music->Id() : 0, static_cast<std::int32_t>(scene->Args->stageType),
                [onPrepared](const auto&) { onPrepared(); }, homeOnError<GameService::GamePrepareRes>());
    }
}

void SceneGameResultController::returnToPreGame() {
    // The switch waits for this callback, and the arguments are built inside it, when the
    // reference has been checked and the earlier answers are stored.
    UI::SceneChange::SetEnable(true, [self = Engine::Ref<SceneGameResultController>(this)] {
        if (self) {
            ScreenTransitionManager::SwitchStart(Level::PreGame, 1, self->preGameArgs());
        }
    });
}

// Reads boostCount and basicData, which are filled by the answers in OnGameHome, so it must not be
// called before that chain has finished.
std::shared_ptr<Core::Scene::SceneArgs> SceneGameResultController::preGameArgs() const {
    const auto& result = *scene->Args->GameResult;
    const Mode mode = scene->GameMode();
    switch (mode) {
        case Mode::ScoreAttack:
            return PreGameArgs::CreateScoreAttack(result.Music, boostCount, mode, basicData);
        case Mode::Macaron:
        case Mode::MacaronBonusStage:
            return PreGameArgs::CreateEventPage(result.Music, boostCount, mode, basicData, true);
        case Mode::Tower:
            return PreGameArgs::CreateTowerEventPage(result.Music, boostCount, mode, basicData, true);
        default: {
            // A secret mission id of 0 means none. The flag after it is true only if there is a
            // secret mission and the music mission was cleared: id 0 gives false for both even
            // after a clear, id 7 with a clear gives true for both.
            const bool hasSecret = result.Music && result.Music->SecretMissionId() != 0;
            return PreGameArgs::CreatePreGame(result.Music, boostCount, mode,
                                              static_cast<std::int32_t>(scene->Args->stageType), basicData,
                                              hasSecret, hasSecret && result.Missions.isMusicMissionClear,
                                              result.Missions.isMusicMissionAreaComplete);
        }
    }
}

}  // namespace Brevant::Scenes::GameResult
