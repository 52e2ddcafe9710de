#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/gacha/IGachaCost.h"
#include "services/gacha/PointGachaInfoRecord.h"

namespace Brevant::Data::Record::CardGacha {

// The values the int fields of a cost record carry.
enum class StepupType : std::int32_t { Normal = 1, Special = 2 };
enum class LoopType : std::int32_t { None = 0, Once = 1, Infinite = 2, Finite = 3 };
enum class ResetType : std::int32_t { None = 1, Daily = 2 };

// One cost button of a card draw: its play size, way of paying and step-up state. Gold never pays for
// a card draw.
struct CostRecord : Gacha::Interface::IGachaCost {
    std::int32_t cardCount = 0;  // 1, 10 or 11
    bool isFree = false;
    std::int32_t dailyPlayLimit = 0;
    bool isDailyPlayLimitOver = false;  // the server's verdict
    std::int32_t useMedal = 0;
    std::int32_t useJewel = 0;
    std::int32_t gachaTicketId = 0;
    std::int32_t usePoint = 0;
    std::string confirmRarity;  // copied between records, never read
    bool stepupFlag = false;
    std::int32_t stepupPlayCount = 0;
    std::int32_t stepupUseJewel = 0;
    std::int32_t rewardId = 0;
    std::int32_t cardGachaType = 0;  // a StepupType
    std::int32_t discount = 0;
    std::int32_t maxStepupPlayCount = 0;
    std::int32_t loopType = 0;  // a LoopType
    std::int32_t loopCount = 0;
    std::int32_t resetType = 0;  // a ResetType
    std::int32_t dailyFreeCount = 0;
    std::optional<Gacha::PointGachaInfoRecord> pointGachaInfoRecord;

    bool IsFree() const override { return isFree; }
    std::int32_t DailyPlayLimit() const override { return dailyPlayLimit; }
    std::int32_t UseJewel() const override { return useJewel; }
    std::int32_t UseGold() const override { return 0; }
    std::int32_t StepupUseJewel() const override { return stepupUseJewel; }
    bool StepupFlag() const override { return stepupFlag; }
    std::int32_t StepupPlayCount() const override { return stepupPlayCount; }
    std::int32_t UseMedal() const override { return useMedal; }
    std::int32_t TicketId() const override { return gachaTicketId; }
    std::int32_t UsePoint() const override { return usePoint; }
    // Used up by the server's word, or a step-up draw whose step-up has ended.
    bool IsDailyPlayLimitOver() const override;
    std::int32_t ResultCount() const override { return cardCount; }
    // Only a normal draw offers a further play on its result.
    bool IsContinuedPurchasable() const override;
    std::int32_t DailyFreeCount() const override { return dailyFreeCount; }
    std::vector<std::int32_t> NeedPointList() const override;
    std::string PointName() const override;
    std::string PointGachaName() const override;
    std::int32_t ImageId() const override;

    // A copy of every field but the point-draw data, for the result's play-again buttons.
    CostRecord Clone() const;

    SOLVANE_RECORD(CostRecord, cardCount, isFree, dailyPlayLimit, isDailyPlayLimitOver, useMedal, useJewel,
                   gachaTicketId, usePoint, confirmRarity, stepupFlag, stepupPlayCount, stepupUseJewel,
                   rewardId, cardGachaType, discount, maxStepupPlayCount, loopType, loopCount, resetType,
                   dailyFreeCount, pointGachaInfoRecord)
};

}  // namespace Brevant::Data::Record::CardGacha
