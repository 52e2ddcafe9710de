/*
 * Collects what the game modes share when a play ends: the common part of the end request and the
 * result record. Init() stores the model and the board as plain pointers, which must outlive their
 * use here. Both may be null, and each method then falls back to zeros, empty values or the
 * request's own defaults.
 */
#include "puzzle/stage/modes/GameModeConductorImpl.h"

#include <algorithm>
#include <utility>

#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

void GameModeConductorImpl::Init(ScenePuzzleModel* model, BlockManagerWithTap* board) {
    puzzleModel = model;
    tapBlockMng = board;
}

std::int32_t GameModeConductorImpl::stageMstId() const {
    return puzzleModel && puzzleModel->Music ? puzzleModel->Music->Id() : 0;
}

void GameModeConductorImpl::fillBaseRequest(GameEndRequest& request) const {
    using Bomb = BlockItem::E_BombType;
    // Without a board these fields keep the values the request was constructed with.
    if (tapBlockMng) {
        request.memberList = tapBlockMng->GetUsedMemberIdArray();
        request.eraseList = tapBlockMng->GetErasedCountArray();
        // eMax is no single kind here; its count fills bombAll, next to the three counts by kind.
        request.bombAll = tapBlockMng->GetEraseBombCount(Bomb::eMax);
        request.bombTime = tapBlockMng->GetEraseBombCount(Bomb::eTime);
        request.bombGold = tapBlockMng->GetEraseBombCount(Bomb::eCoin);
        request.bombScore = tapBlockMng->GetEraseBombCount(Bomb::eScore);
        request.eraseAll = tapBlockMng->GetErasedMemberCount();
        // The leader's count is the first entry of the erase list, so a list of 12, 7, 9 reports
        // 12. An empty list must not reach front().
        request.eraseLeader = request.eraseList.empty() ? 0 : request.eraseList.front();
    }
    // Set ahead of the model check, so a request made without a model still carries the version.
    request.clientVersion = StageServices::StoredMasterVersion();
    if (!puzzleModel) {
        return;
    }
    const ScenePuzzleModel& model = *puzzleModel;
    request.chain = model.GetMaxChain();
    request.combo = model.GetMaxCombo();
    request.gold = model.GetGold();
    request.score = model.GetScore();
    request.showTime = model.GetFeverCount();
    request.skill = model.GetSkillCount();
    request.chainCount = model.Ending().GetChainCountArray();
    request.isEncore = model.UsedEncore ? 1 : 0;
    request.teamNo = model.Unit ? model.Unit->Id : 0;
    request.cardSpecialSkill = model.SpSkillUseCount;
    request.cardList = model.Ending().GenerateCardLogDataList();
}

std::shared_ptr<GameModeConductorImpl::GameResult> GameModeConductorImpl::createResultData(Reply parameter) const {
    // Without a model the record still gets the reply and the erase table, but no stage, helper or
    // missions, and mode None.
    if (!puzzleModel) {
        return GameResult::Create(std::move(parameter), createEraseDict(), nullptr, nullptr, {},
                                  Define::GameDefine::GameMode::None);
    }
    return GameResult::Create(std::move(parameter), createEraseDict(), puzzleModel->Music, puzzleModel->Helper,
                              puzzleModel->Missions, puzzleModel->GameMode);
}

GameModeConductorImpl::GameResult::EraseCounts GameModeConductorImpl::createEraseDict() const {
    GameResult::EraseCounts erased;
    if (!tapBlockMng) {
        return erased;
    }
    const auto& members = tapBlockMng->GetUsedMemberIdArray();
    const auto counts = tapBlockMng->GetErasedCountArray();
    // The lists may differ in length: with 5 ids and 4 counts the loop stops after 4 pairs and the
    // fifth id gets no entry.
    const size_t paired = std::min(members.size(), counts.size());
    for (size_t i = 0; i < paired; ++i) {
        erased.emplace(members[i], counts[i]);
    }
    return erased;
}

}  // namespace Brevant::Scenes::Puzzle
