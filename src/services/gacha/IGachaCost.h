#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brevant::Data::Record::Gacha::Interface {

// What the row of cost buttons needs of one way to play a draw, member or card.
class IGachaCost {
public:
    virtual ~IGachaCost() = default;

    virtual bool IsFree() const = 0;
    virtual std::int32_t DailyPlayLimit() const = 0;
    virtual std::int32_t UseJewel() const = 0;
    virtual std::int32_t UseGold() const = 0;
    virtual std::int32_t StepupUseJewel() const = 0;
    virtual bool StepupFlag() const = 0;
    virtual std::int32_t StepupPlayCount() const = 0;
    virtual std::int32_t UseMedal() const = 0;
    virtual std::int32_t TicketId() const = 0;
    virtual std::int32_t UsePoint() const = 0;
    virtual bool IsDailyPlayLimitOver() const = 0;
    virtual std::int32_t ResultCount() const = 0;  // members or cards one play gives
    virtual bool IsContinuedPurchasable() const = 0;
    virtual std::int32_t DailyFreeCount() const = 0;
    virtual std::vector<std::int32_t> NeedPointList() const = 0;
    virtual std::string PointName() const = 0;
    virtual std::string PointGachaName() const = 0;
    virtual std::int32_t ImageId() const = 0;

protected:
    IGachaCost() = default;
    IGachaCost(const IGachaCost&) = default;
    IGachaCost& operator=(const IGachaCost&) = default;
};

}  // namespace Brevant::Data::Record::Gacha::Interface
