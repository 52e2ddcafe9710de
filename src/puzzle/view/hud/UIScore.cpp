/*
 * Rolls a displayed total up towards a target and lets the leader speak at milestones. An addition
 * raises only the target and switches the frame step on; the frame step closes the gap, rewrites
 * the text and switches itself off once the two totals meet. Voices are chosen during an addition
 * from the total displayed at that moment, so the frame step itself stays silent.
 */
#include "puzzle/view/hud/UIScore.h"

#include "engine/render/Sprite.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/hud/HudLeader.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr int32_t kScoreVoiceLevel = 14;

// The looping milestones: from their floor each new multiple of the divisor speaks the loop voice.
struct ScoreLoopMilestone {
    uint64_t floor;
    uint64_t divisor;
    UIScore::Cue first;
    UIScore::Cue loop;
};
// Rows run from the highest floor down, because PlayVoice stops at the first floor the score has
// reached.
constexpr ScoreLoopMilestone kScoreLoops[] = {
    {10'000'000, 5'000'000, UIScore::Cue::CvScoreF, UIScore::Cue::CvScoreLoopB},
    {3'000'000, 1'000'000, UIScore::Cue::CvScoreE, UIScore::Cue::CvScoreLoopA},
};

struct ScoreMilestone {
    uint64_t floor;
    UIScore::Cue cue;
};
constexpr ScoreMilestone kScoreMilestones[] = {
    {2'000'000, UIScore::Cue::CvScoreD},
    {1'000'000, UIScore::Cue::CvScoreC},
    {500'000, UIScore::Cue::CvScoreB},
    {100'000, UIScore::Cue::CvScoreA},
};

}  // namespace

void UIScore::SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table) {
    // The tiers are read before the move below empties `table`; a null table falls back to default
    // tiers.
    tiers_ = table ? ChainLevelTiers::From(*table, PuzzleParameter::DefaultName) : ChainLevelTiers();
    puzzleParam = std::move(table);
}

void UIScore::Init() {
    _currentScore = 0;
    _targetScore = 0;
    showScore();
    SetEnabled(false);
    isOpenCv = HudLeader::OpensVoicesAbove(kScoreVoiceLevel);
}

void UIScore::AddTargetScore(uint64_t score, int32_t delCount) {
    _targetScore += score;
    SetEnabled(true);
    if (Engine::TweenPlayer* tween = tweenScale.Get()) {
        tween->Reset();
        tween->PlayForward();
    }
    PlayVoice();
    SetDelCountBg(delCount);
}

uint64_t UIScore::StepFor(uint64_t gap) {
    if (gap >= 100'000) {
        // A gap of 120,000 closes by 45,555 to 74,445, then by 4,555 a frame until it is under
        // 10,000.
        return 45'555;
    }
    if (gap >= 10'000) {
        return 4'555;
    }
    return gap >= 1'000 ? 455 : 45;
}

void UIScore::OnUpdate() {
    // The strict comparison also keeps the unsigned subtraction from wrapping.
    if (_currentScore < _targetScore) {
        _currentScore += StepFor(_targetScore - _currentScore);
    }
    // The smallest step is 45, so a gap of 30 overshoots by 15 and is pulled back here.
    if (_currentScore >= _targetScore) {
        _currentScore = _targetScore;
        SetEnabled(false);
        if (Engine::ImageWidget* backdrop = imageScoreBg.Get()) {
            backdrop->SetEnabled(false);
        }
    }
    showScore();
}

// Decided by what is shown now, not by the target: a large addition speaks at the next one.
void UIScore::PlayVoice() {
    if (!isOpenCv) {
        return;
    }
    const uint64_t shown = _currentScore;
    for (const ScoreLoopMilestone& loop : kScoreLoops) {
        if (shown < loop.floor) {
            continue;
        }
        const uint64_t step = shown / loop.divisor;
        // Entering a band speaks its first cue, later multiples the loop cue: 3,200,000 opens with
        // step 3, 3,900,000 is silent, 4,100,000 reaches step 4 and speaks. A new band overwrites
        // the step, since 12,000,000 / 5,000,000 is only 2.
        if (cvSub == loop.first) {
            if (step > _currentVoice) {
                _currentVoice = step;
                HudLeader::PlayVoice(puzzleView, loop.loop, AnimStateReset::EMessageType::eScore);
            }
        } else {
            cv = loop.first;
            cvSub = loop.first;
            _currentVoice = step;
            HudLeader::PlayVoice(puzzleView, loop.first, AnimStateReset::EMessageType::eScore);
        }
        return;
    }
    for (const ScoreMilestone& milestone : kScoreMilestones) {
        if (shown >= milestone.floor) {
            if (milestone.cue != cv) {
                cv = milestone.cue;
                HudLeader::PlayVoice(puzzleView, cv, AnimStateReset::EMessageType::eScore);
            }
            // Returns even when the cue was already spoken; otherwise 600,000 would fall through
            // to the 100,000 row and speak its cue.
            return;
        }
    }
}

void UIScore::SetDelCountBg(int32_t delCount) {
    const int32_t level = tiers_.ScoreLevel(delCount);
    if (level < 2 || level >= static_cast<int32_t>(spriteBg.size())) {
        return;
    }
    if (Engine::ImageWidget* backdrop = imageScoreBg.Get()) {
        backdrop->SetSprite(spriteBg[static_cast<size_t>(level)]);
        backdrop->SetEnabled(true);
    }
}

void UIScore::showScore() {
    if (Engine::TextWidget* text = _scoreText.Get()) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(_currentScore));
    }
}

}  // namespace Brevant::Scenes::Puzzle
