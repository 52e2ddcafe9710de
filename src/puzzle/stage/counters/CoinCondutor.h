#pragma once

#include <cstdint>
#include <functional>

#include "puzzle/stage/missions/MissionMng.h"

namespace Brevant::Scenes::Puzzle {

// The play's coins, and the bonus coins the coin support skill collects until it pays them out.
class CoinCondutor {
public:
    enum class AddMethodOption : int32_t { None = 0, EffectivePassiveSkill = 1, Default = 1 };
    using UpdateCounterFunc = std::function<void(int32_t gained)>;
    using MissionFunc = std::function<void(const MissionMng::stMissionEventParam&)>;

    // The bonus not yet paid stays.
    void Init(UpdateCounterFunc updateCounterFunc, MissionFunc missionFunc);
    void Dispose();

    int32_t TotalCoins() const { return coin_; }
    int32_t RiseCoins() const { return riseCoin_; }
    // The last addition was a gain, so the view shows the coin effect.
    bool IsCoinEfxCreate() const { return isCoinEfxCreate_; }

    // Told the total after every addition.
    std::function<void(int32_t)> OnUpdateGold;

    void AddGotCoinTotal(int32_t value, AddMethodOption option);
    void AddBonusCoins();

private:
    void reportGain(int32_t value) const;

    int32_t coin_ = 0;
    int32_t riseCoin_ = 0;
    bool isCoinEfxCreate_ = false;
    UpdateCounterFunc updateCoinCounterFunc_;
    MissionFunc missionExecFunc_;
};

}  // namespace Brevant::Scenes::Puzzle
