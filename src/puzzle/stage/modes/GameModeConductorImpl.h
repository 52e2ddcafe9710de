#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/result/GameResult.h"
#include "player/result/Reply.h"
#include "services/game/GameEncoreMessages.h"
#include "services/game/GameEndRequest.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleModel;
class BlockManagerWithTap;

// The rules one game mode adds to a play: whether its mission is played once, whether in-stage mission
// progress counts, how an encore is bought and how the end of the play is reported and turned into the
// result record.
class GameModeConductorImpl {
public:
    using GameEncoreRes = Data::TypeMap::Game::GameEncoreRes;
    using GameEndRequest = Data::TypeMap::Game::GameEndRequest;
    using Reply = App::GameResult::Reply;
    using GameResult = App::GameResult::GameResult;
    using OnEncore = std::function<void(const GameEncoreRes&)>;
    // The server's end answer and the result record built from it.
    using OnResult = std::function<void(const Reply&, std::shared_ptr<GameResult>)>;
    // The end could not be reported: the play has no result to show.
    using OnFailure = std::function<void()>;

    GameModeConductorImpl() = default;
    GameModeConductorImpl(const GameModeConductorImpl&) = delete;
    GameModeConductorImpl& operator=(const GameModeConductorImpl&) = delete;
    virtual ~GameModeConductorImpl() = default;

    virtual bool IsOnePlayMission() const = 0;
    virtual bool IsNeedUpdateProgress() const = 0;
    // A granted encore reaches onExecute, a refused one onCancel, a failed request onError.
    virtual void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                               std::function<void()> onError) = 0;
    // Exactly one of the two is raised once the server has answered.
    virtual void RequestResult(OnResult onSuccess, OnFailure onFailure) = 0;

    void Init(ScenePuzzleModel* model, BlockManagerWithTap* board);

    // The result record of the end answer, with the play's erase table, stage, helper, missions and mode.
    std::shared_ptr<GameResult> createResultData(Reply parameter) const;
    // Member id to erased pieces, paired by position up to the shorter of the board's two lists.
    GameResult::EraseCounts createEraseDict() const;

    BlockManagerWithTap* tapBlockMng = nullptr;
    ScenePuzzleModel* puzzleModel = nullptr;

protected:
    // A new record of the mode with the part every end request shares filled from the play.
    template <class Request>
    Request createBaseRequest() const {
        Request request;
        fillBaseRequest(request);
        return request;
    }
    // The played stage's master id, 0 without a stage.
    std::int32_t stageMstId() const;

private:
    void fillBaseRequest(GameEndRequest& request) const;
};

}  // namespace Brevant::Scenes::Puzzle
