#pragma once

#include <cstdint>

#include "engine/loop/Loop.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/Timer.h"
#include "support/BenchBoard.h"

namespace BenchSupport {

// A play's model on a board of the sample's balance table, driven as the scene drives a play: a tap on
// the first grouped piece every half second and a fan press every two seconds.
class ScriptedPlay {
public:
    static constexpr int kSixtySeconds = 3600;

    explicit ScriptedPlay(Brevant::Scenes::Puzzle::BlockManagerWithTap& board) : board_(board) {
        board_.puzzleParams = sampleBalanceTable();
        model_.puzzleParam = board_.puzzleParams;
        model_.Init(&board_);
        Brevant::Scenes::Puzzle::Timer::SetIsTimerUpdate(true);
        Brevant::Scenes::Puzzle::Timer::SetIsTimerUpdateSupport(true);
    }
    ~ScriptedPlay() { model_.Dispose(); }
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    // The play's frame'th frame: its scripted press, the engine's step and the model's.
    void Frame(int frame) {
        if (frame % kTapEvery == 0) {
            for (BlockItem* piece : board_.Blocks()) {
                if (piece->Group()) {
                    model_.tapBlock(piece);
                    break;
                }
            }
        }
        if (frame % kFanEvery == 0) {
            model_.OnBtnFan();
        }
        Engine::Loop::Step(kFrame);
        model_.OnUpdate(Brevant::Scenes::Puzzle::FrameTime::Current(), true);
    }

    std::uint64_t Score() const { return model_.GetScore(); }

private:
    static constexpr int kTapEvery = 30;
    static constexpr int kFanEvery = 120;

    Brevant::Scenes::Puzzle::BlockManagerWithTap& board_;
    Brevant::Scenes::Puzzle::ScenePuzzleModel model_;
};

}  // namespace BenchSupport
