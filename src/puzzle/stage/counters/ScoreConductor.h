#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// The play's score and, kept apart until showtime ends, the score of the current or last showtime.
class ScoreConductor {
public:
    // Which parts a score pop-up shows.
    enum class EffectShowType : int32_t {
        Score = 1,
        ScoreChain = 2,
        ChainBonus = 4,
        DelCount = 8,
        BombType = 16,
        Default = 31,
    };
    // One score pop-up.
    struct stAdditionalScoreParam {
        uint64_t score = 0;
        uint64_t scoreChain = 0;
        uint64_t chainBonus = 0;
        int32_t delCount = 0;
        Engine::Vec3 position;
        BlockItem::E_BombType bombType = BlockItem::E_BombType::eNon;
        bool isFever = false;
        EffectShowType ShowType = EffectShowType::Default;
    };

    void Init();
    void Dispose();

    uint64_t TotalScore() const { return score_; }
    uint64_t FeverScore() const { return feverScore_; }

    std::function<void(const stAdditionalScoreParam&)> scoreDirectionEfxFunc;
    // Told the score shown, showtime's included.
    std::function<void(uint64_t)> OnUpdateScore;

    void AddTotalScore(uint64_t value);
    void AddFeverScore(uint64_t value);
    // The showtime score stays, so the model adds it once, when showtime ends.
    void AddFeverScoreToTotalScore();
    void ResetFeverScore() { feverScore_ = 0; }
    void EmitChainScoreDirectionEffect(const stAdditionalScoreParam& param) const;

private:
    uint64_t score_ = 0;
    uint64_t feverScore_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
