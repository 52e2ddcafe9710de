/*
 * Adds gains to a target and lets the shown number climb towards it. SetCoin raises the target,
 * enables the component, restarts the tweens and picks the voice; OnUpdate then counts and
 * disables the component once the target is reached. Init has to run first, since it settles
 * whether voices are open.
 */
#include "puzzle/view/hud/UICoin.h"

#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "puzzle/view/hud/CounterMilestones.h"
#include "puzzle/view/hud/HudLeader.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr int32_t kCoinVoiceLevel = 9;
constexpr int32_t kCoinLoopAbove = 999;
constexpr int32_t kCoinLoopStep = 500;

// The rows form a chain: the cue one row ends on is the cue the next begins with, and the first
// begins with the initial value of cv.
constexpr CounterMilestones::Step kCoinSteps[] = {
    {UICoin::Cue::CvSkillEffect00, 100, UICoin::Cue::CvGoldA},
    {UICoin::Cue::CvGoldA, 300, UICoin::Cue::CvGoldB},
    {UICoin::Cue::CvGoldB, 500, UICoin::Cue::CvGoldC},
};

void restartTween(const Engine::Ref<Engine::TweenPlayer>& tween) {
    if (Engine::TweenPlayer* player = tween.Get()) {
        // Reset comes first, so a tween caught halfway plays from its beginning.
        player->Reset();
        player->PlayForward();
    }
}

}  // namespace

void UICoin::Init() {
    _currentCoins = 0;
    _currentVoiceCoins = 0;
    _targetCoins = 0;
    showCoins();
    SetEnabled(false);
    isOpenCv = HudLeader::OpensVoicesAbove(kCoinVoiceLevel);
}

// The amount is a gain, not a total: 30 and then 20 make a target of 50.
void UICoin::SetCoin(int32_t coins) {
    _targetCoins += coins;
    if (_targetCoins == _currentCoins) {
        return;
    }
    SetEnabled(true);
    restartTween(tweenRoateIcon);
    restartTween(tweenScaleText);
    restartTween(tweenScaleIcon);
    restartTween(tweenColor);
    PlayVoice();
}

void UICoin::OnUpdate() {
    if (_currentCoins < _targetCoins) {
        ++_currentCoins;
        showCoins();
    }
    if (_currentCoins >= _targetCoins) {
        SetEnabled(false);
    }
}

// Decided by the target, so a large gain speaks at once.
void UICoin::PlayVoice() {
    if (!isOpenCv) {
        return;
    }
    // 999 coins still use the steps; from 1,000 the loop takes over, counted in whole blocks of
    // 500, so 1,000 to 1,499 give 2 and 1,500 gives 3.
    const std::optional<Cue> next =
        _targetCoins > kCoinLoopAbove
            ? CounterMilestones::Loop(cv, Cue::CvGoldC, Cue::CvGoldD, Cue::CvGoldLoop,
                                      _targetCoins / kCoinLoopStep, _currentVoiceCoins)
            : CounterMilestones::Walk(kCoinSteps, cv, _targetCoins);
    if (next) {
        cv = *next;
        HudLeader::PlayVoice(puzzleView, cv, AnimStateReset::EMessageType::eGold);
    }
}

void UICoin::showCoins() {
    if (Engine::TextWidget* text = _coinText.Get()) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(static_cast<int64_t>(_currentCoins)));
    }
}

}  // namespace Brevant::Scenes::Puzzle
