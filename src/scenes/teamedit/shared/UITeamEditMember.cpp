#include "scenes/teamedit/shared/UITeamEditMember.h"

#include "player/TeamBonus.h"

namespace Brevant::Scenes::TeamEdit {

UITeamEditMember::Score UITeamEditMember::ScoreFor(std::int32_t score, std::int32_t bonusPercent) {
    if (bonusPercent < 1) {
        return {false, score};
    }
    return {true, score + App::ClientData::TeamBonus::CalcTeamBonus(score, bonusPercent)};
}

UITeamEditMember::CardSlots UITeamEditMember::CardsBySlot(const App::ClientData::Unit::CardList& cards) {
    CardSlots slots{};
    if (!cards) {
        return slots;
    }
    for (const auto& card : *cards) {
        if (card && card->slotId >= 1 && card->slotId <= CardSlotNum) {
            slots[static_cast<std::size_t>(card->slotId - 1)] = card.get();
        }
    }
    return slots;
}

}  // namespace Brevant::Scenes::TeamEdit
