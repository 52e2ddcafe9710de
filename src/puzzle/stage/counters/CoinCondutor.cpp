/*
 * Adds coins to the play's total and sets a share of them aside as a bonus, which AddBonusCoins
 * later moves into the total. Gains go to the counter and the missions as amounts, while
 * OnUpdateGold gets the new total.
 */
#include "puzzle/stage/counters/CoinCondutor.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace Brevant::Scenes::Puzzle {

void CoinCondutor::Init(UpdateCounterFunc updateCounterFunc, MissionFunc missionFunc) {
    updateCoinCounterFunc_ = std::move(updateCounterFunc);
    missionExecFunc_ = std::move(missionFunc);
    coin_ = 0;
    isCoinEfxCreate_ = false;
}

void CoinCondutor::Dispose() {
    updateCoinCounterFunc_ = nullptr;
    OnUpdateGold = nullptr;
    missionExecFunc_ = nullptr;
}

void CoinCondutor::reportGain(int32_t value) const {
    Extensions::ActionExtension::SafeCall(updateCoinCounterFunc_, value);
    Extensions::ActionExtension::SafeCall(
        missionExecFunc_,
        MissionMng::stMissionEventParam(MissionBase::EActionType::Gold, static_cast<uint64_t>(value)));
}

// A value of zero or less still changes the total and tells OnUpdateGold, but it clears the effect
// flag and is not reported as a gain.
void CoinCondutor::AddGotCoinTotal(int32_t value, AddMethodOption option) {
    coin_ += value;
    isCoinEfxCreate_ = value > 0;
    if (value > 0) {
        reportGain(value);
    }
    Extensions::ActionExtension::SafeCall(OnUpdateGold, coin_);
    const int32_t rate = AppData::CoinRiseRate();
    if ((static_cast<int32_t>(option) & 1) != 0 && rate >= 1) {
        // The product is taken in 64 bits so that a large gain cannot overflow, and the fraction
        // is dropped: 50 coins at a rate of 150 set aside 7.
        riseCoin_ += static_cast<int32_t>(static_cast<int64_t>(value) * rate / 1000);
    }
}

// Paying out directly, not through AddGotCoinTotal, keeps the bonus from earning a further bonus.
void CoinCondutor::AddBonusCoins() {
    reportGain(riseCoin_);
    coin_ += riseCoin_;
    riseCoin_ = 0;
    Extensions::ActionExtension::SafeCall(OnUpdateGold, coin_);
}

}  // namespace Brevant::Scenes::Puzzle
