#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/cards/UserCard.h"
#include "puzzle/skills/card/BootTrigger.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::Puzzle {

// The bonus side of one worn card's passive skill: its kind, its amount on the play's current values,
// and the texts the card screens describe it with.
class EffectValue {
public:
    using Row = Data::TypeMap::MasterData::CardPassiveSkillMst;

    // One skill point fills a thousand gauge units.
    static constexpr int32_t GaugeUnitsPerPoint = 1000;

    enum class EffectCategory : int32_t {
        Empty = 0,
        Score = 1,
        Gold = 2,
        Time = 3,
        Skill = 4,
        ShowTime = 5,
        BombRange = 6
    };
    // A fixed amount, or per mille of a current value.
    enum class ValueType : int32_t { Invalid = 0, RealNumber = 1, Ratio = 2 };

    class Empty;
    class Score;
    class Gold;
    class Time;
    class Skill;
    class ShowTime;
    class BombRange;

    EffectValue(std::shared_ptr<const Row> source, ValueType valueType);
    virtual ~EffectValue() = default;
    EffectValue(const EffectValue&) = delete;
    EffectValue& operator=(const EffectValue&) = delete;

    // Without a card the empty effect; otherwise the effect of the card's passive skill row.
    static std::unique_ptr<EffectValue> FromUserCard(const App::ClientData::UserCard* card);
    // A missing row or an effect kind outside 1 to 6 gives the empty effect.
    static std::unique_ptr<EffectValue> Generate(std::shared_ptr<const Row> row);

    virtual EffectCategory Category() const = 0;
    // The catalog text of the card's condition, its threshold grouped in thousands; "---" for a kind
    // without one.
    std::string GetConditionTitle() const;
    // The catalog text of the bonus; the empty effect has none.
    virtual std::string GetValueText() const { return {}; }

    ValueType type() const { return type_; }
    BootTrigger::TriggerType conditionType() const { return conditionType_; }
    const Row* masterdata() const { return masterdata_.get(); }

protected:
    int32_t Num() const { return masterdata_ ? masterdata_->effectNum : 0; }

private:
    ValueType type_;
    BootTrigger::TriggerType conditionType_;
    std::shared_ptr<const Row> masterdata_;
};

}  // namespace Brevant::Scenes::Puzzle
