#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/calls/ServicePost.h"
#include "services/game/GameEncoreMessages.h"
#include "services/game/GameEndRequest.h"
#include "services/game/GamePrepareMessages.h"
#include "services/game/GameStartMessages.h"
#include "services/game/GameStartRequest.h"
#include "services/global/MaintenanceCountdownMessages.h"
#include "services/result/GameResultRecords.h"

namespace Brevant::Data::Service::Game {

// A play on the server: its prepare, start, end and encore in each game mode, and whether a maintenance
// is about to begin. The prepares, starts and ends apply their answers to the player's model before the
// caller hears; an answer lacking a part they apply reaches onError with the client's error and changes
// nothing, so that a caller waiting on it always ends.
class GameService {
public:
    using GamePrepareReq = TypeMap::Game::GamePrepareReq;
    using GamePrepareRes = TypeMap::Game::GamePrepareRes;
    using GameEventPrepareRes = TypeMap::Game::GameEventPrepareRes;
    using GameTowerEventPrepareRes = TypeMap::Game::GameTowerEventPrepareRes;
    using GameScoreAttackRes = TypeMap::Game::GameScoreAttackRes;
    using GameStartRequest = TypeMap::Game::GameStartRequest;
    using GameEndRequest = TypeMap::Game::GameEndRequest;
    using GameStartRes = TypeMap::Game::GameStartRes;
    using GameEventStartRes = TypeMap::Game::GameEventStartRes;
    using GameScoreAttackStartRes = TypeMap::Game::GameScoreAttackStartRes;
    using GameEventTowerStartRes = TypeMap::Game::GameEventTowerStartRes;
    using GameResultRes = TypeMap::GameResult::GameResultRes;
    using GameEncoreRes = TypeMap::Game::GameEncoreRes;
    using MaintenanceCountdownRes = TypeMap::Global::MaintenanceCountdownRes;
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;

    static constexpr const char* UrlPrepare = "/api/mission/prepare_puzzle";
    static constexpr const char* UrlEventPrepare = "/api/event/get_holding_event";
    static constexpr const char* UrlTowerEventPrepare = "/api/event/get_holding_event_tower";
    static constexpr const char* UrlScoreAttackPrepare = "/api/score_attack/prepare_puzzle";
    static constexpr const char* UrlStart = "/api/mission/push_start_button";
    static constexpr const char* UrlStartEvent = "/api/event/push_start_button";
    static constexpr const char* UrlStartScoreAttack = "/api/score_attack/push_start_button";
    static constexpr const char* UrlStartEventTower = "/api/event/push_start_button_tower";
    static constexpr const char* UrlResult = "/api/mission/result_puzzle";
    static constexpr const char* UrlResultMacaron = "/api/event/result_event_mission";
    static constexpr const char* UrlResultScoreAttack = "/api/score_attack/result_puzzle";
    static constexpr const char* UrlResultTower = "/api/event/result_event_tower_mission";
    static constexpr const char* UrlEncore = "/api/puzzle_middle/encore";
    static constexpr const char* UrlMainteCountdown = "/api/global/get_maintenance_countdown";

    static void Prepare(std::int32_t stageMstId, std::int32_t stageType, OnSuccess<GamePrepareRes> onSuccess,
                        OnError<GamePrepareRes> onError);
    // Posts the request as it is given; its stage type decides which mission list the answer updates.
    static void Prepare(GamePrepareReq request, OnSuccess<GamePrepareRes> onSuccess,
                        OnError<GamePrepareRes> onError);
    static void EventPrepare(OnSuccess<GameEventPrepareRes> onSuccess, OnError<GameEventPrepareRes> onError);
    static void TowerEventPrepare(OnSuccess<GameTowerEventPrepareRes> onSuccess,
                                  OnError<GameTowerEventPrepareRes> onError);
    static void ScoreAttackPrepare(OnSuccess<GameScoreAttackRes> onSuccess,
                                   OnError<GameScoreAttackRes> onError);

    // Each start is stamped as it is posted; its answer sets the hearts and the play's cross voices.
    static void Start(GameStartRequest::Mission request, OnSuccess<GameStartRes> onSuccess,
                      OnError<GameStartRes> onError);
    static void StartEvent(GameStartRequest::Event request, OnSuccess<GameEventStartRes> onSuccess,
                           OnError<GameEventStartRes> onError);
    static void StartScoreAttack(GameStartRequest::ScoreAttack request,
                                 OnSuccess<GameScoreAttackStartRes> onSuccess,
                                 OnError<GameScoreAttackStartRes> onError);
    static void StartEventTower(GameStartRequest::EventTower request,
                                OnSuccess<GameEventTowerStartRes> onSuccess,
                                OnError<GameEventTowerStartRes> onError);

    // Each end is stamped as it is posted; all but the tower's replace the daily-mission campaign.
    static void Result(GameEndRequest::Mission request, OnSuccess<GameResultRes::Mission> onSuccess,
                       OnError<GameResultRes::Mission> onError);
    static void ResultMacaron(GameEndRequest::Event request, OnSuccess<GameResultRes::Macaron> onSuccess,
                              OnError<GameResultRes::Macaron> onError);
    static void ResultScoreAttack(GameEndRequest::ScoreAttack request,
                                  OnSuccess<GameResultRes::ScoreAttack> onSuccess,
                                  OnError<GameResultRes::ScoreAttack> onError);
    static void ResultTower(GameEndRequest::EventTower request, OnSuccess<GameResultRes::Tower> onSuccess,
                            OnError<GameResultRes::Tower> onError);

    // A granted encore reaches onSuccess, a refused one onFailed with the answer; telling the player is
    // the caller's.
    static void EncoreScoreAttack(std::int32_t stageMstId, OnSuccess<GameEncoreRes> onSuccess,
                                  OnSuccess<GameEncoreRes> onFailed, OnError<GameEncoreRes> onError);
    static void EncoreMission(std::int32_t stageMstId, std::int32_t missionId, std::int32_t secretId,
                              OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                              OnError<GameEncoreRes> onError);
    static void EncoreEvent(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId,
                            OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                            OnError<GameEncoreRes> onError);
    static void EncoreEventTower(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId,
                                 OnSuccess<GameEncoreRes> onSuccess, OnSuccess<GameEncoreRes> onFailed,
                                 OnError<GameEncoreRes> onError);

    // The answer as it comes; nothing in the model changes.
    static void RequestMainteCountdown(OnSuccess<MaintenanceCountdownRes> onSuccess,
                                       OnError<MaintenanceCountdownRes> onError);

private:
    template <class Request>
    static void requestEncore(Request request, OnSuccess<GameEncoreRes> onSuccess,
                              OnSuccess<GameEncoreRes> onFailed, OnError<GameEncoreRes> onError);
};

}  // namespace Brevant::Data::Service::Game
