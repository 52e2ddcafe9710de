#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "player/teams/Unit.h"
#include "puzzle/skills/card/EffectValue.h"

namespace Brevant::Scenes::Puzzle {

// The effects of the play's team by user card id, and the cards whose trigger has fired and whose
// effect waits to be granted. A grant of one kind takes every waiting card of that kind, so each fired
// card is granted exactly once; an empty effect is of no kind and keeps waiting.
class EffectValueContainer {
public:
    using EffectCategory = EffectValue::EffectCategory;

    explicit EffectValueContainer(const App::ClientData::Unit* unit);

    // Ids of cards outside the team and ids already waiting are left out.
    void AddStandbyId(const std::vector<int32_t>& ids);
    void AddStandbyId(const std::optional<std::vector<int32_t>>& ids);
    bool IsStandby() const { return !standbyIds_.empty(); }
    bool HasCategory(EffectCategory category) const;

    uint64_t GetScore(uint64_t totalScore);
    int64_t GetGold(int64_t totalGold);
    int32_t GetTime();
    int32_t GetSkill(int64_t skillMaxValue);
    int32_t GetShowTimeRate();
    float GetBombRange(float range);
    void Dispose();

    const std::vector<int32_t>& standbyIds() const { return standbyIds_; }
    // The effect of a card of the team, or none.
    const EffectValue* Find(int32_t userCardId) const;

private:
    // Adds up the amounts of the waiting cards of the kind and takes them off the waiting list.
    template <class Kind, class Sum, class Amount>
    Sum grant(EffectCategory category, Amount amount);

    std::map<int32_t, std::unique_ptr<EffectValue>> effectValues_;
    std::vector<int32_t> standbyIds_;
};

}  // namespace Brevant::Scenes::Puzzle
