#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/timers/GameTimer.h"

namespace Brevant::Scenes::Puzzle {

// The combo of a play: erasures that follow one another inside a window that shrinks as the combo
// grows, the largest combo reached, and the combo bonuses support skills register by member position.
class ComboConductor {
public:
    struct RiseValue {
        // Per mille of the combos counted since registration; 0 is inactive.
        int32_t rate = 0;
        int32_t comboCount = 0;
    };
    using UpdateCounterFunc = std::function<void(int32_t combo)>;
    using MissionFunc = std::function<void(const MissionMng::stMissionEventParam&)>;

    void Init(UpdateCounterFunc updateComboCounterFunc, MissionFunc missionFunc);
    void Dispose();

    int32_t ComboCount() const { return combo_; }
    int32_t MaxComboCount() const { return maxCombo_; }
    bool IsFirstCombo() const { return combo_ == 0; }
    // The window's time left, its fraction and its end; 0 before Init.
    float TimerPast() const;
    float TimerPastRate() const;
    float TimerMax() const;
    bool IsTimerEnd() const;
    bool UpdateTimer(float deltaTime);
    // The window for the current combo, restarted.
    void ResetComboTimer();
    void AddCombCount(int32_t value);
    void ResetComboCount();
    // Pays out the bonus registered under the position, gate or no gate, and retires it.
    void AddBonusCombo(int32_t index);

    // Closed, additions add nothing.
    static bool IsEnableAddCounter();
    static void SetIsEnableAddCounter(bool open);
    // Nothing before Init or after Dispose.
    static void RegisterRiseValue(int32_t index, int32_t value);
    static void DiscardRiseValue(int32_t index);
    // The registered bonus of a position, none when there is none.
    static std::optional<RiseValue> GetRiseValue(int32_t index);

private:
    void raise(int32_t value);

    int32_t combo_ = 0;
    int32_t maxCombo_ = 0;
    std::optional<GameTimer> comboTimer_;
    UpdateCounterFunc updateComboCounterFunc_;
    MissionFunc missionExecFunc_;
};

}  // namespace Brevant::Scenes::Puzzle
