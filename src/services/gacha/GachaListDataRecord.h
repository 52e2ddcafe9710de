#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/gacha/IGachaCost.h"
#include "services/gacha/IGachaListRecord.h"
#include "services/gacha/PointGachaInfoRecord.h"

namespace Brevant::Data::Record::Gacha {

// One open member draw: its banner and its one cost button. A member draw gives one member a play and
// always offers a further play; it is never free, medals never pay for it and its daily limit is
// never reported as used up.
struct GachaListDataRecord : Interface::IGachaListRecord, Interface::IGachaCost {
    std::int32_t gachaId = 0;
    std::int32_t useCoin = 0;  // gold price
    std::int32_t useJewel = 0;
    std::int32_t stepupFlag = 0;  // step-up pricing is in force above 0
    std::int32_t stepupPlayCount = 0;
    std::int32_t stepupUseJewel = 0;  // used in place of useJewel while step-up pricing is in force
    std::int32_t gachaTicketId = 0;   // 0 for none
    std::int32_t usePoint = 0;
    std::int32_t pickupId = 0;
    std::int32_t sortOrder = 0;
    Solvane::DateTime pickupStartTime;
    Solvane::DateTime pickupEndTime;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;
    bool displayTime = false;
    std::int32_t machineType = 0;
    std::int32_t eventId = 0;
    bool isPointGacha = false;
    std::optional<PointGachaInfoRecord> pointGachaInfo;  // on a point draw
    std::int32_t dailyPlayLimit = 0;
    std::int32_t dailyFreeCount = 0;

    bool IsStepup() const { return stepupFlag > 0; }
    std::int32_t PointBalance() const { return pointGachaInfo ? pointGachaInfo->pointBalance : 0; }

    std::int32_t GachaId() const override { return gachaId; }
    Solvane::DateTime EndTime() const override { return endTime; }
    bool DisplayTime() const override { return displayTime; }
    bool IsDisplayPoint() const override { return isPointGacha; }
    std::int32_t DisplayPointBalance() const override { return PointBalance(); }
    std::string DisplayPointName() const override { return PointName(); }
    std::int32_t ImageId() const override { return pointGachaInfo ? pointGachaInfo->imageId : 0; }
    bool IsTicket() const override { return gachaTicketId > 0; }
    std::int32_t TicketItemId() const override { return gachaTicketId; }

    bool IsFree() const override { return false; }
    std::int32_t DailyPlayLimit() const override { return dailyPlayLimit; }
    std::int32_t UseJewel() const override { return useJewel; }
    std::int32_t UseGold() const override { return useCoin; }
    std::int32_t StepupUseJewel() const override { return stepupUseJewel; }
    bool StepupFlag() const override { return IsStepup(); }
    std::int32_t StepupPlayCount() const override { return stepupPlayCount; }
    std::int32_t UseMedal() const override { return 0; }
    std::int32_t TicketId() const override { return gachaTicketId; }
    std::int32_t UsePoint() const override { return usePoint; }
    bool IsDailyPlayLimitOver() const override { return false; }
    std::int32_t ResultCount() const override { return 1; }
    bool IsContinuedPurchasable() const override { return true; }
    std::int32_t DailyFreeCount() const override { return dailyFreeCount; }
    std::vector<std::int32_t> NeedPointList() const override;
    std::string PointName() const override;
    std::string PointGachaName() const override;

    SOLVANE_RECORD(GachaListDataRecord, gachaId, useCoin, useJewel, stepupFlag, stepupPlayCount,
                   stepupUseJewel, gachaTicketId, usePoint, pickupId, sortOrder, pickupStartTime,
                   pickupEndTime, startTime, endTime, displayTime, machineType, eventId, isPointGacha,
                   pointGachaInfo, dailyPlayLimit, dailyFreeCount)
};

}  // namespace Brevant::Data::Record::Gacha
