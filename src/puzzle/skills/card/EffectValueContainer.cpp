/*
 * Holds one effect for each card of the team and a waiting list of card ids. The constructor fills
 * the map, AddStandbyId queues the cards whose trigger fired, and the Get methods add up and
 * remove the queued cards of one kind. The Get methods therefore change state: a second call
 * without new ids returns zero, so the caller has to keep the result. HasCategory asks the same
 * question without taking anything.
 */
#include "puzzle/skills/card/EffectValueContainer.h"

#include <algorithm>

#include "puzzle/skills/card/EffectValueKinds.h"

namespace Brevant::Scenes::Puzzle {

EffectValueContainer::EffectValueContainer(const App::ClientData::Unit* unit) {
    using App::ClientData::Unit;
    // Without a unit the map stays empty, so AddStandbyId accepts no id and the sums stay zero.
    if (!unit) {
        return;
    }
    for (const Unit::CardList* cards :
         {&unit->LeaderUserCard, &unit->Support1UserCard, &unit->Support2UserCard}) {
        if (!cards->has_value()) {
            continue;
        }
        for (const std::shared_ptr<App::ClientData::UserCard>& card : **cards) {
            if (card) {
                // A card id met twice keeps the effect of the later slot, since the assignment
                // replaces the earlier one.
                effectValues_[card->userCardId] = EffectValue::FromUserCard(card.get());
            }
        }
    }
}

void EffectValueContainer::AddStandbyId(const std::vector<int32_t>& ids) {
    for (const int32_t id : ids) {
        // Refusing ids that are not in the map means a waiting id can be looked up later; refusing
        // those already queued keeps a card from being paid twice in one grant. A card that has
        // been granted may be queued again.
        if (effectValues_.contains(id) &&
            std::find(standbyIds_.begin(), standbyIds_.end(), id) == standbyIds_.end()) {
            standbyIds_.push_back(id);
        }
    }
}

void EffectValueContainer::AddStandbyId(const std::optional<std::vector<int32_t>>& ids) {
    if (ids) {
        AddStandbyId(*ids);
    }
}

const EffectValue* EffectValueContainer::Find(int32_t userCardId) const {
    const auto found = effectValues_.find(userCardId);
    return found == effectValues_.end() ? nullptr : found->second.get();
}

bool EffectValueContainer::HasCategory(EffectCategory category) const {
    return std::any_of(standbyIds_.begin(), standbyIds_.end(), [&](int32_t id) {
        const EffectValue* effect = Find(id);
        return effect && effect->Category() == category;
    });
}

// Kind must be the class whose Category() returns the given category, because the static_cast
// below is unchecked. The predicate both adds and selects, which works because std::erase_if
// applies it exactly once to each element. Cards of other kinds stay queued in their order.
template <class Kind, class Sum, class Amount>
Sum EffectValueContainer::grant(EffectCategory category, Amount amount) {
    Sum sum{};
    std::erase_if(standbyIds_, [&](int32_t id) {
        const EffectValue* effect = Find(id);
        if (!effect || effect->Category() != category) {
            return false;
        }
        sum += amount(static_cast<const Kind&>(*effect));
        return true;
    });
    return sum;
}

// Each card takes its share of the total passed in, not of a running sum: with 10000, cards of 100
// and 50 per mille give 1000 + 500 = 1500, whatever their order.
uint64_t EffectValueContainer::GetScore(uint64_t totalScore) {
    return grant<EffectValue::Score, uint64_t>(
        EffectCategory::Score, [totalScore](const auto& e) { return e.GetValue(totalScore); });
}

int64_t EffectValueContainer::GetGold(int64_t totalGold) {
    return grant<EffectValue::Gold, int64_t>(EffectCategory::Gold,
                                             [totalGold](const auto& e) { return e.GetValue(totalGold); });
}

// The 32-bit kinds are summed at 64 bits and cut to 32 afterwards, which wraps as a 32-bit sum would
// without the overflow of a signed one.
int32_t EffectValueContainer::GetTime() {
    return static_cast<int32_t>(
        grant<EffectValue::Time, int64_t>(EffectCategory::Time, [](const auto& e) { return e.GetValue(); }));
}

int32_t EffectValueContainer::GetSkill(int64_t skillMaxValue) {
    return static_cast<int32_t>(grant<EffectValue::Skill, int64_t>(
        EffectCategory::Skill, [skillMaxValue](const auto& e) { return e.GetValue(skillMaxValue); }));
}

// Returns the summed per-mille rate itself, not a share: cards of 100 and 200 give 300, and
// applying it is left to the caller.
int32_t EffectValueContainer::GetShowTimeRate() {
    return static_cast<int32_t>(grant<EffectValue::ShowTime, int64_t>(
        EffectCategory::ShowTime, [](const auto& e) { return e.GetRate(); }));
}

float EffectValueContainer::GetBombRange(float range) {
    return grant<EffectValue::BombRange, float>(EffectCategory::BombRange,
                                                [range](const auto& e) { return e.GetValue(range); });
}

// Both go together, since the waiting ids refer to entries of the map.
void EffectValueContainer::Dispose() {
    effectValues_.clear();
    standbyIds_.clear();
}

}  // namespace Brevant::Scenes::Puzzle
