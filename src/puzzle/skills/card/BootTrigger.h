#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "player/cards/UserCard.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::Puzzle {

// The condition side of one worn card's passive skill: it watches the play events of its kind and,
// the first time its condition holds, becomes ready; once its card is handed out it is booted for the
// rest of the play, so a card fires at most once.
class BootTrigger {
public:
    using Row = Data::TypeMap::MasterData::CardPassiveSkillMst;

    enum class TriggerType : int32_t {
        Empty = 0,
        AtStart = 1,
        RemainingTime = 2,
        AtEnd = 3,
        GetOverScore = 4,
        GetOverGold = 5,
        GetOverCombo = 6,
        UseSkill = 7,
        StartOnShowtime = 8,
        EraseBomb = 9,
        EraseChain = 10,
        EraseKibbo = 11,
    };
    enum class BootStatus : int32_t { Empty = 0, Wait = 1, Ready = 2, Booted = 3 };

    // The member ids of the play's team, which the member filters of the erase triggers name.
    struct UnitData {
        int32_t leaderMemberMstId = 0;
        int32_t support1MemberMstId = 0;
        int32_t support2MemberMstId = 0;
    };

    // The id of a trigger made without a card.
    static constexpr int32_t NoCardId = std::numeric_limits<int32_t>::min();

    class Empty;
    class Always;
    class RemainingTime;
    template <class Value>
    class MoreThanValue;
    class Score;
    class Gold;
    class Combo;
    class CountTrigger;
    class UesSkil;
    class StartOnShowtime;
    class EraseBomb;
    class EraseChain;
    class EraseKibbo;

    BootTrigger(int32_t userUniqueCardId, std::shared_ptr<const Row> source);
    virtual ~BootTrigger() = default;
    BootTrigger(const BootTrigger&) = delete;
    BootTrigger& operator=(const BootTrigger&) = delete;

    // Without a card an empty trigger; otherwise the trigger of the card's passive skill row.
    static std::unique_ptr<BootTrigger> FromUserCard(const App::ClientData::UserCard* card,
                                                     const UnitData& unit);
    // A missing row or a condition outside 1 to 11 gives an empty trigger that never fires.
    static std::unique_ptr<BootTrigger> Generate(int32_t userCardId, std::shared_ptr<const Row> row,
                                                 const UnitData& unit);

    virtual bool IsAlways() const { return false; }
    virtual TriggerType Type() const = 0;
    virtual bool isReady() const = 0;

    BootStatus Status() const { return status_; }
    int32_t UserCardId() const { return userCardId_; }
    const Row* masterData() const { return masterData_.get(); }

    // Promotes a waiting trigger whose condition holds; true when the trigger is ready afterwards.
    bool GetReady();
    void OnBooted();

protected:
    // The row's threshold; 0 for a trigger without a row.
    int64_t Target() const { return masterData_ ? masterData_->conditionTarget : 0; }

private:
    BootStatus status_;
    std::shared_ptr<const Row> masterData_;
    int32_t userCardId_;
};

}  // namespace Brevant::Scenes::Puzzle
