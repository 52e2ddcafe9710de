#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events {

// The macaron event page laid over the pre-game's view, as big as the screen it scales to: its mission
// panel with the gauge and count-up over the pre-game's upper half, under it the extra block with the
// group of five's steps and reward, the bonus-stage block, the chance-time and ranking buttons either side of the pre-game's centre button, and the
// overlay once the event is over.
class UIEventMacaronTemplate {
public:
    static constexpr const char* Directory = "Event";
    static constexpr const char* Name = "UIEvent";
    static constexpr const char* ChanceTimeText = "チャンスタイム";
    static constexpr const char* RankingText = "ランキング";
    static constexpr const char* MissionLabel = "ミッション";
    static constexpr const char* NextText = "次へ";
    static constexpr const char* FreePlayText = "フリープレイ";
    static constexpr const char* ClearText = "CLEAR!";
    static constexpr const char* ExtraLabel = "5ミッションごとの報酬";
    static constexpr const char* FinishedText = "イベントは終了しました";
    static constexpr const char* BonusLabel = "ボーナスステージ";
    static constexpr const char* BonusChallengeText = "挑戦";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Events
