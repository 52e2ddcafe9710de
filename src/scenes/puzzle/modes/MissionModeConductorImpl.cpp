/*
 * Answers for plays of the stage, secret and extra missions: whether they are played once, whether
 * they count progress, how an encore is bought and how the end is reported. The two yes-or-no
 * questions pick their mission by the game mode, while the encore and the result pick it by the
 * stage type and give way to a non-zero secret id. The result path writes the tracked progress
 * into the reported mission first, then builds the request and sends it through
 * ModeServiceCallbacks, which brings the answer back to the caller's callbacks.
 */
#include "scenes/puzzle/modes/MissionModeConductorImpl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "player/stages/Music.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "scenes/puzzle/modes/ModeServiceCallbacks.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Define::GameDefine;
using App::ClientData::Mission::StageMissionBase;
using App::ClientData::Mission::MissionWraper;

// The stage or extra mission the play is reported on, by the model's stage type.
std::shared_ptr<StageMissionBase> stageMission(const ScenePuzzleModel& model) {
    // Every stage type other than Normal takes the extra mission. The result may be null, so
    // callers test it before reading an id.
    if (model.stageType == GameDefine::StageType::Normal) {
        return model.Missions.MusicMission();
    }
    return model.Missions.ExMission();
}

// Zero stands for a play without a secret mission, also when no music is set; the encore and the
// result both branch on it.
std::int32_t secretMissionId(const ScenePuzzleModel& model) {
    return model.Music ? model.Music->SecretMissionId() : 0;
}

// The tracked item's progress as the server counts it: a score goal with the score item's bonus. A
// progress beyond the 32 bits the mission keeps stays at their largest value rather than wrapping.
std::int32_t trackedProgress(const ScenePuzzleModel& model) {
    // Without a tracked item the play reports a progress of 0.
    const auto item = MissionMng::Instance().GetCurrentMusicMission();
    if (!item) {
        return 0;
    }
    uint64_t progress = item->CurrentProgress();
    if (item->Type() == MissionItemBase::EActionType::Score) {
        // Only a score goal passes through CalcScore; the other goals keep their plain count.
        progress = PuzzleDefine::CalcScore(progress, model.HasItem(PuzzleDefine::EPuzzleItem::eScoreUp),
                                           PuzzleDefine::CalcMode::Sum);
    }
    // The smaller value is taken while both are still 64 bits wide, before the cast: 3000000000 is
    // reported as 2147483647, while 1500 stays 1500.
    return static_cast<std::int32_t>(
        std::min<uint64_t>(progress, static_cast<uint64_t>(std::numeric_limits<std::int32_t>::max())));
}

// The mission of the mode: the extra, the secret or the stage mission; none without missions.
std::shared_ptr<StageMissionBase> modeMission(const ScenePuzzleModel& model) {
    // Goes by GameMode, unlike stageMission, which goes by stageType.
    switch (model.GameMode) {
        case GameDefine::GameMode::Extra: return model.Missions.ExMission();
        case GameDefine::GameMode::Secret: return model.Missions.SecretMission();
        case GameDefine::GameMode::Mission: return model.Missions.MusicMission();
        default: return nullptr;
    }
}

}  // namespace

bool MissionModeConductorImpl::IsOnePlayMission() const {
    const auto mission = modeMission(*puzzleModel);
    return mission && mission->PeriodType() == MissionWraper::PeriodType::Play;
}

bool MissionModeConductorImpl::IsNeedUpdateProgress() const {
    const auto& missions = puzzleModel->Missions;
    switch (puzzleModel->GameMode) {
        case GameDefine::GameMode::Mission: {
            const auto mission = missions.MusicMission();
            return mission && mission->IsSatisfyLimitation();
        }
        case GameDefine::GameMode::Extra: {
            const auto mission = missions.ExMission();
            return mission && mission->IsSatisfyLimitation();
        }
        // A secret mission is asked IsUnlimitation, where the stage and extra missions are asked
        // IsSatisfyLimitation; a missing mission gives false in all three cases.
        case GameDefine::GameMode::Secret: {
            const auto mission = missions.SecretMission();
            return mission && mission->IsUnlimitation();
        }
        default: return false;
    }
}

void MissionModeConductorImpl::ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                                             std::function<void()> onError) {
    const std::int32_t secretId = secretMissionId(*puzzleModel);
    const auto mission = stageMission(*puzzleModel);
    // A secret play is bought by its secret id alone.
    const std::int32_t missionId = secretId != 0 || !mission ? 0 : mission->MissionId();
    // Mission 31 without a secret goes out as 31, 0; secret 7 goes out as 0, 7 whatever the stage
    // mission is; with neither, both ids are 0.
    ModeServiceCallbacks::BuyEncore(&ModeServiceCallbacks::Service::EncoreMission, std::move(onExecute),
                                    std::move(onCancel), std::move(onError), stageMstId(), missionId,
                                    secretId);
}

void MissionModeConductorImpl::RequestResult(OnResult onSuccess, OnFailure onFailure) {
    const ScenePuzzleModel& model = *puzzleModel;
    const std::int32_t secretId = secretMissionId(model);
    const auto mission = stageMission(model);
    // A secret play puts its progress on the secret mission, yet the request below still carries
    // the stage mission's ids beside the secret id. The explicit conversion gives both arms of the
    // conditional the same type.
    const auto reported = secretId != 0 ? std::shared_ptr<StageMissionBase>(model.Missions.SecretMission()) : mission;
    if (reported) {
        reported->SetProgress(trackedProgress(model));
    }
    using Response = ModeServiceCallbacks::Service::GameResultRes::Mission;
    // The answer's handler keeps a reference to this conductor and calls createResultData on it,
    // so the conductor has to live until the answer arrives.
    ModeServiceCallbacks::SendResult<Response>(
        &ModeServiceCallbacks::Service::Result,
        createRequest(secretId, mission ? mission->StageId() : 0, mission ? mission->MissionId() : 0,
                      static_cast<std::int32_t>(model.stageType)),
        *this, [](const Response& answer) { return answer.resultPuzzle ? &*answer.resultPuzzle : nullptr; },
        std::move(onSuccess), std::move(onFailure));
}

GameModeConductorImpl::GameEndRequest::Mission MissionModeConductorImpl::createRequest(std::int32_t secretId,
                                                                                       std::int32_t stageId,
                                                                                       std::int32_t missionId,
                                                                                       std::int32_t stageType) const {
    // The common part comes from createBaseRequest; only the ids, the stage type and the treasure
    // boxes are added here.
    auto request = createBaseRequest<GameEndRequest::Mission>();
    request.secretId = secretId;
    request.stageId = stageId;
    request.missionId = missionId;
    request.stageType = stageType;
    request.treasureList = GameEndRequest::Treasures(puzzleModel->GetTreasureBoxCount());
    return request;
}

}  // namespace Brevant::Scenes::Puzzle
