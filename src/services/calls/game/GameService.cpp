/*
 * Carries a play through its server calls and writes what the answers say into the player's model
 * held by DataManager. The prepares, the starts and most ends go through postApplied, which pairs
 * the post with an apply function that first checks the answer, then changes the model and returns
 * true, or returns false with nothing changed. The tower's end and the maintenance countdown hand
 * their answers on without such a step. The encores share one path that sorts the answer into
 * granted, refused or missing.
 */
#include "services/calls/game/GameService.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "player/DataManager.h"
#include "player/Helpers.h"

namespace Brevant::Data::Service::Game {
namespace {

using Core::Manager::DataManager;
using Core::Manager::NetworkManager;
using TypeMap::Game::GameEncoreReq;
using TypeMap::Game::GamePrepareRes;
using TypeMap::Game::PushStartButtonRes;
using UserData = GamePrepareRes::UserData;
using StageType = Define::GameDefine::StageType;

// The heart count and its time come from the same answer and are set in one call, so the model
// never pairs a new count with an old time.
void setHearts(const UserData& hearts) {
    DataManager::Instance().User().UpdateStamina(hearts.actionNormal, hearts.actionNormalToTime);
}

// A template because each mode's prepare has its own payload type; it needs only the helper and
// followBonusGold fields. The new Helpers replaces the one held before.
template <class Prepared>
void setHelpers(const Prepared& prepared) {
    DataManager::Instance().SetHelpers(App::ClientData::Helpers(prepared.helper, prepared.followBonusGold));
}

// The event's background, fetched ahead while the pre-game opens; nothing waits on it.
template <class Loader>
void loadAhead(Loader* loader, std::int32_t eventId) {
    // Without a loader the fetch is skipped, which costs the prepare nothing but the head start.
    if (loader) {
        loader->LoadAsset(eventId, nullptr);
    }
}

// The step that takes an answer into the model: true once it is applied, false when a needed part
// is absent. Callers of postApplied name both template arguments, since a lambda could not be
// deduced against std::function.
template <class Response>
using Apply = std::function<bool(const Response&)>;

// Posts the request and hands the answer on once apply has taken it; apply refuses an answer that lacks
// a part it needs, before it changes anything.
template <class Request, class Response>
void postApplied(const char* url, Request request, Apply<Response> apply, const char* lacking,
                 ServicePost::OnSuccess<Response> onSuccess, ServicePost::OnError<Response> onError) {
    // onError is copied here and moved only in the post below, because both a refused answer and a
    // failed call must be able to reach it.
    auto applied = ServicePost::Applied<Response>(std::move(apply), lacking, std::move(onSuccess), onError);
    NetworkManager::Post<Request, Response>(
        url, std::move(request), ServicePost::Answer<Response>(std::move(applied), std::move(onError)));
}

// Applies a stage's prepare. The stage type comes from the request, as the caller passes it in
// alongside the answer.
bool applyStagePrepare(const GamePrepareRes& answer, std::int32_t stageType) {
    // Both levels are tested before the first write, so a payload without hearts cannot leave the
    // missions updated and the hearts old. The same check opens the other prepares.
    if (!answer.preparePuzzle || !answer.preparePuzzle->userData) {
        return false;
    }
    const auto& prepared = *answer.preparePuzzle;
    auto& data = DataManager::Instance();
    auto& missions = data.GetMissions();
    setHearts(*prepared.userData);
    missions.SetServerSecretMission(prepared.secretMission);
    missions.UpdateDailyMissionCampaign(prepared.dailyCampaign);
    data.BaseHeartBoostRate = prepared.baseHeartBoostRate;
    setHelpers(prepared);
    // The stage payload goes to the list its type names: Normal updates the user missions, Extra
    // the extra missions. With another type neither list changes, yet the prepare still counts as
    // applied and returns true.
    if (stageType == static_cast<std::int32_t>(StageType::Normal)) {
        missions.UpdateUserMission(prepared.stage);
    } else if (stageType == static_cast<std::int32_t>(StageType::Extra)) {
        missions.UpdateUserExMission(prepared.stage);
    }
    return true;
}

// The event's counterpart of applyStagePrepare. SetServerEventMission takes the whole answer
// rather than the payload, and the bonus stage data is refreshed only in this mode.
bool applyEventPrepare(const TypeMap::Game::GameEventPrepareRes& answer) {
    if (!answer.getHoldingEvent || !answer.getHoldingEvent->userData) {
        return false;
    }
    const auto& prepared = *answer.getHoldingEvent;
    auto& data = DataManager::Instance();
    data.BaseHeartBoostRate = prepared.baseHeartBoostRate;
    setHearts(*prepared.userData);
    data.GetMissions().SetServerEventMission(answer);
    data.GetMissions().UpdateDailyMissionCampaign(prepared.dailyCampaign);
    data.EventMacaronBonusStageData.Update(prepared.bonusMission);
    // The asset manager may be absent; then only the background fetch is left out, and the helpers
    // below are still set and the prepare succeeds.
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        loadAhead(assets->EventMacaronBG(), prepared.eventId);
    }
    setHelpers(prepared);
    return true;
}

// The tower's prepare touches neither the daily campaign nor the bonus stage data, so both stay as
// an earlier answer left them. It does set the player's total event points.
bool applyTowerPrepare(const TypeMap::Game::GameTowerEventPrepareRes& answer) {
    if (!answer.getHoldingEventTower || !answer.getHoldingEventTower->userData) {
        return false;
    }
    const auto& prepared = *answer.getHoldingEventTower;
    auto& data = DataManager::Instance();
    setHearts(*prepared.userData);
    data.BaseHeartBoostRate = prepared.baseHeartBoostRate;
    data.GetMissions().SetServerTowerEventMission(answer);
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        loadAhead(assets->EventTowerBG(), prepared.eventId);
    }
    setHelpers(prepared);
    data.TotalEventPoint = prepared.totalEventPoint;
    return true;
}

// Score attack sets no mission list: besides the hearts, campaign, boost rate and helpers, it
// takes only the week's total score.
bool applyScoreAttackPrepare(const TypeMap::Game::GameScoreAttackRes& answer) {
    if (!answer.preparePuzzle || !answer.preparePuzzle->userData) {
        return false;
    }
    const auto& prepared = *answer.preparePuzzle;
    auto& data = DataManager::Instance();
    setHearts(*prepared.userData);
    data.GetMissions().UpdateDailyMissionCampaign(prepared.dailyCampaign);
    data.BaseHeartBoostRate = prepared.baseHeartBoostRate;
    setHelpers(prepared);
    data.User().TotalWeekHighScore = prepared.totalScore;
    return true;
}

// Every mode's start answer alike: the hearts after the start, and the coming play's cross voices in
// place of the last play's, none when the answer carries none.
bool applyStart(const std::optional<PushStartButtonRes>& started) {
    // The hearts are required, while the cross voices are optional and are dealt with below.
    if (!started || !started->userData) {
        return false;
    }
    setHearts(*started->userData);
    // The model gets its own shared copy, because the answer is const here and still goes on to
    // the caller. Passing nullptr matters as much as passing data: skipping the call would let the
    // last play's voices carry over into this one.
    DataManager::Instance().UpdateCrossVoiceData(
        started->crossVoiceData ? std::make_shared<App::ClientData::CrossVoiceData>(*started->crossVoiceData)
                                : nullptr);
    return true;
}

// Takes the campaign out of an end's payload. The member pointer says which field of Ended holds
// it, so modes with different payload types share this code, as long as the campaign is a direct
// member of the payload.
template <class Ended>
bool applyCampaign(const std::optional<Ended>& ended,
                   const TypeMap::Basic::DailyMissionCampaign Ended::*campaign) {
    if (!ended) {
        return false;
    }
    DataManager::Instance().GetMissions().UpdateDailyMissionCampaign((*ended).*campaign);
    return true;
}

// These texts go to ServicePost::Applied beside the apply function and describe what is missing
// when it returns false.
constexpr const char* PrepareLacking = "the prepare's answer lacks its payload or the hearts";
constexpr const char* StartLacking = "the start's answer lacks its payload or the hearts";
constexpr const char* ResultLacking = "the result's answer lacks its payload";

}  // namespace

// Fills the request from the two ids and runs it through Prepared, then joins the overload below.
// A caller who uses that overload directly gets no such step and has to pass a request that is
// ready to post.
void GameService::Prepare(std::int32_t stageMstId, std::int32_t stageType,
                          OnSuccess<GamePrepareRes> onSuccess, OnError<GamePrepareRes> onError) {
    Prepare(ServicePost::Prepared(GamePrepareReq{.stageId = stageMstId, .stageType = stageType}),
            std::move(onSuccess), std::move(onError));
}

void GameService::Prepare(GamePrepareReq request, OnSuccess<GamePrepareRes> onSuccess,
                          OnError<GamePrepareRes> onError) {
    // Read before the request is moved into the post. The callback then carries the number itself,
    // so an answer that comes later is still matched to the type that was asked for.
    const std::int32_t stageType = request.stageType;
    postApplied<GamePrepareReq, GamePrepareRes>(
        UrlPrepare, std::move(request),
        [stageType](const GamePrepareRes& answer) { return applyStagePrepare(answer, stageType); },
        PrepareLacking, std::move(onSuccess), std::move(onError));
}

// The request has no fields to fill here: the event is not chosen by the caller but named by the
// answer, whose eventId then picks the background.
void GameService::EventPrepare(OnSuccess<GameEventPrepareRes> onSuccess,
                               OnError<GameEventPrepareRes> onError) {
    postApplied<TypeMap::Game::GameEventPrepareReq, GameEventPrepareRes>(
        UrlEventPrepare, ServicePost::Prepared(TypeMap::Game::GameEventPrepareReq{}), applyEventPrepare,
        PrepareLacking, std::move(onSuccess), std::move(onError));
}

void GameService::TowerEventPrepare(OnSuccess<GameTowerEventPrepareRes> onSuccess,
                                    OnError<GameTowerEventPrepareRes> onError) {
    postApplied<TypeMap::Game::GameEventTowerPrepareReq, GameTowerEventPrepareRes>(
        UrlTowerEventPrepare, ServicePost::Prepared(TypeMap::Game::GameEventTowerPrepareReq{}),
        applyTowerPrepare, PrepareLacking, std::move(onSuccess), std::move(onError));
}

void GameService::ScoreAttackPrepare(OnSuccess<GameScoreAttackRes> onSuccess,
                                     OnError<GameScoreAttackRes> onError) {
    postApplied<TypeMap::Game::GameScoreAttackReq, GameScoreAttackRes>(
        UrlScoreAttackPrepare, ServicePost::Prepared(TypeMap::Game::GameScoreAttackReq{}),
        applyScoreAttackPrepare, PrepareLacking, std::move(onSuccess), std::move(onError));
}

// The four starts differ in request type, address and answer type. Each lambda only picks the
// payload out of its answer and leaves the check and the model changes to applyStart.
void GameService::Start(GameStartRequest::Mission request, OnSuccess<GameStartRes> onSuccess,
                        OnError<GameStartRes> onError) {
    postApplied<GameStartRequest::Mission, GameStartRes>(
        UrlStart, ServicePost::Stamped(std::move(request)),
        [](const GameStartRes& answer) { return applyStart(answer.pushStartButton); }, StartLacking,
        std::move(onSuccess), std::move(onError));
}

void GameService::StartEvent(GameStartRequest::Event request, OnSuccess<GameEventStartRes> onSuccess,
                             OnError<GameEventStartRes> onError) {
    postApplied<GameStartRequest::Event, GameEventStartRes>(
        UrlStartEvent, ServicePost::Stamped(std::move(request)),
        [](const GameEventStartRes& answer) { return applyStart(answer.pushStartButton); }, StartLacking,
        std::move(onSuccess), std::move(onError));
}

void GameService::StartScoreAttack(GameStartRequest::ScoreAttack request,
                                   OnSuccess<GameScoreAttackStartRes> onSuccess,
                                   OnError<GameScoreAttackStartRes> onError) {
    postApplied<GameStartRequest::ScoreAttack, GameScoreAttackStartRes>(
        UrlStartScoreAttack, ServicePost::Stamped(std::move(request)),
        [](const GameScoreAttackStartRes& answer) { return applyStart(answer.pushStartButton); },
        StartLacking, std::move(onSuccess), std::move(onError));
}

void GameService::StartEventTower(GameStartRequest::EventTower request,
                                  OnSuccess<GameEventTowerStartRes> onSuccess,
                                  OnError<GameEventTowerStartRes> onError) {
    // The tower's payload sits under pushStartButtonTower, not pushStartButton, but is applied the
    // same way.
    postApplied<GameStartRequest::EventTower, GameEventTowerStartRes>(
        UrlStartEventTower, ServicePost::Stamped(std::move(request)),
        [](const GameEventTowerStartRes& answer) { return applyStart(answer.pushStartButtonTower); },
        StartLacking, std::move(onSuccess), std::move(onError));
}

void GameService::Result(GameEndRequest::Mission request, OnSuccess<GameResultRes::Mission> onSuccess,
                         OnError<GameResultRes::Mission> onError) {
    postApplied<GameEndRequest::Mission, GameResultRes::Mission>(
        UrlResult, ServicePost::Stamped(std::move(request)),
        [](const GameResultRes::Mission& answer) {
            // Written out instead of using applyCampaign, because the campaign lies one level
            // deeper here, inside the payload's mission, where a single member pointer cannot
            // reach.
            if (!answer.resultPuzzle) {
                return false;
            }
            DataManager::Instance().GetMissions().UpdateDailyMissionCampaign(
                answer.resultPuzzle->mission.dailyCampaign);
            return true;
        },
        ResultLacking, std::move(onSuccess), std::move(onError));
}

// Played names the payload type so that the pointer to its dailyCampaign can be written;
// applyCampaign returns false when resultEventMission is absent.
void GameService::ResultMacaron(GameEndRequest::Event request, OnSuccess<GameResultRes::Macaron> onSuccess,
                                OnError<GameResultRes::Macaron> onError) {
    using Played = TypeMap::GameResult::Parameter::Macaron;
    postApplied<GameEndRequest::Event, GameResultRes::Macaron>(
        UrlResultMacaron, ServicePost::Stamped(std::move(request)),
        [](const GameResultRes::Macaron& answer) {
            return applyCampaign(answer.resultEventMission, &Played::dailyCampaign);
        },
        ResultLacking, std::move(onSuccess), std::move(onError));
}

void GameService::ResultScoreAttack(GameEndRequest::ScoreAttack request,
                                    OnSuccess<GameResultRes::ScoreAttack> onSuccess,
                                    OnError<GameResultRes::ScoreAttack> onError) {
    using Played = TypeMap::GameResult::Parameter::ScoreAttack;
    postApplied<GameEndRequest::ScoreAttack, GameResultRes::ScoreAttack>(
        UrlResultScoreAttack, ServicePost::Stamped(std::move(request)),
        [](const GameResultRes::ScoreAttack& answer) {
            return applyCampaign(answer.resultPuzzle, &Played::dailyCampaign);
        },
        ResultLacking, std::move(onSuccess), std::move(onError));
}

// Posted without postApplied, so no payload is checked here and onSuccess must itself allow for an
// answer that lacks one.
void GameService::ResultTower(GameEndRequest::EventTower request, OnSuccess<GameResultRes::Tower> onSuccess,
                              OnError<GameResultRes::Tower> onError) {
    // The tower's end leaves the campaign as it was: the result record applies the rest.
    NetworkManager::Post<GameEndRequest::EventTower, GameResultRes::Tower>(
        UrlResultTower, ServicePost::Stamped(std::move(request)),
        ServicePost::Answer<GameResultRes::Tower>(std::move(onSuccess), std::move(onError)));
}

void GameService::EncoreScoreAttack(std::int32_t stageMstId, OnSuccess<GameEncoreRes> onSuccess,
                                    OnSuccess<GameEncoreRes> onFailed, OnError<GameEncoreRes> onError) {
    requestEncore(GameEncoreReq::ScoreAttack(stageMstId), std::move(onSuccess), std::move(onFailed),
                  std::move(onError));
}

// The ids are plain integers of one type, so a swapped pair still compiles. The order here is
// stage, mission, secret; the event and tower encores take stage, event, mission.
void GameService::EncoreMission(std::int32_t stageMstId, std::int32_t missionId, std::int32_t secretId,
                                OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                                OnError<GameEncoreRes> onError) {
    requestEncore(GameEncoreReq::Mission(stageMstId, missionId, secretId), std::move(onSuccess),
                  std::move(onFailed), std::move(onError));
}

void GameService::EncoreEvent(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId,
                              OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                              OnError<GameEncoreRes> onError) {
    requestEncore(GameEncoreReq::Event(stageMstId, eventId, missionId), std::move(onSuccess),
                  std::move(onFailed), std::move(onError));
}

// Takes the same three ids as EncoreEvent; only the request built from them tells the server that
// a tower is meant.
void GameService::EncoreEventTower(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId,
                                   OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                                   OnError<GameEncoreRes> onError) {
    requestEncore(GameEncoreReq::EventTower(stageMstId, eventId, missionId), std::move(onSuccess),
                  std::move(onFailed), std::move(onError));
}

// All modes post to one address and differ only in the request type. The template can live in this
// source file because it is private and its callers are the four encores above.
template <class Request>
void GameService::requestEncore(Request request, OnSuccess<GameEncoreRes> onSuccess,
                                OnSuccess<GameEncoreRes> onFailed, OnError<GameEncoreRes> onError) {
    // Set by hand and before the stamping, as Stamped receives the finished request by move.
    request.clientVersion = ServicePost::MasterVersion();
    // A refused encore is still a successful call, so the answer's encore field decides between
    // onSuccess and onFailed. An empty answer is neither granted nor refused and goes to onError,
    // which is copied here because the post below needs it too.
    auto decided = [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed),
                    onError](const std::optional<GameEncoreRes>& answer) {
        if (!answer) {
            Extensions::ActionExtension::SafeCall(
                onError, ServicePost::ClientError("the encore came unanswered"), answer);
        } else if (answer->encore) {
            Extensions::ActionExtension::SafeCall(onSuccess, answer);
        } else {
            Extensions::ActionExtension::SafeCall(onFailed, answer);
        }
    };
    NetworkManager::Post<Request, GameEncoreRes>(
        UrlEncore, ServicePost::Stamped(std::move(request)),
        ServicePost::Answer<GameEncoreRes>(std::move(decided), std::move(onError)));
}

// The request is posted bare, neither prepared nor stamped, and the caller's callbacks are passed
// straight to Answer.
void GameService::RequestMainteCountdown(OnSuccess<MaintenanceCountdownRes> onSuccess,
                                         OnError<MaintenanceCountdownRes> onError) {
    NetworkManager::Post<TypeMap::Global::MaintenanceCountdownReq, MaintenanceCountdownRes>(
        UrlMainteCountdown, TypeMap::Global::MaintenanceCountdownReq{},
        ServicePost::Answer<MaintenanceCountdownRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Game
