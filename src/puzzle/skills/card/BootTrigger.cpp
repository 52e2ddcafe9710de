/*
 * Builds the trigger that fits a card's passive skill row and moves it from Wait to Ready to
 * Booted. The two factories return an object in every case, an Empty one when there is nothing to
 * watch, so callers need no null check. GetReady promotes on the kind's own isReady, and OnBooted
 * closes the trigger once its card is handed out.
 */
#include "puzzle/skills/card/BootTrigger.h"

#include <utility>

#include "puzzle/skills/card/BootTriggerKinds.h"

namespace Brevant::Scenes::Puzzle {

// status_ is declared before masterData_, so source is tested before it is moved from. With the
// members the other way round, every trigger would start as Empty.
BootTrigger::BootTrigger(int32_t userUniqueCardId, std::shared_ptr<const Row> source)
    : status_(source ? BootStatus::Wait : BootStatus::Empty),
      masterData_(std::move(source)),
      userCardId_(userUniqueCardId) {}

std::unique_ptr<BootTrigger> BootTrigger::FromUserCard(const App::ClientData::UserCard* card,
                                                       const UnitData& unit) {
    if (!card) {
        return std::make_unique<Empty>();
    }
    return Generate(card->userCardId, card->cardPassiveSkillMst, unit);
}

std::unique_ptr<BootTrigger> BootTrigger::Generate(int32_t userCardId, std::shared_ptr<const Row> row,
                                                   const UnitData& unit) {
    if (!row) {
        return std::make_unique<Empty>();
    }
    switch (static_cast<TriggerType>(row->conditionType)) {
        case TriggerType::AtStart:
        case TriggerType::AtEnd:
            // The row is copied here, not moved as below, because another argument of the same
            // call reads it and the order of evaluation is not fixed.
            return std::make_unique<Always>(userCardId, row, static_cast<TriggerType>(row->conditionType));
        case TriggerType::RemainingTime:
            return std::make_unique<RemainingTime>(userCardId, std::move(row));
        case TriggerType::GetOverScore:
            return std::make_unique<Score>(userCardId, std::move(row));
        case TriggerType::GetOverGold:
            return std::make_unique<Gold>(userCardId, std::move(row));
        case TriggerType::GetOverCombo:
            return std::make_unique<Combo>(userCardId, std::move(row));
        case TriggerType::UseSkill:
            return std::make_unique<UesSkil>(userCardId, std::move(row));
        case TriggerType::StartOnShowtime:
            return std::make_unique<StartOnShowtime>(userCardId, std::move(row));
        case TriggerType::EraseBomb:
            return std::make_unique<EraseBomb>(userCardId, std::move(row));
        case TriggerType::EraseChain:
            return std::make_unique<EraseChain>(userCardId, std::move(row));
        case TriggerType::EraseKibbo:
            return std::make_unique<EraseKibbo>(userCardId, std::move(row), unit);
        default:
            return std::make_unique<Empty>();
    }
}

bool BootTrigger::GetReady() {
    // Ready is kept: isReady is not asked again, so a condition that stops holding later does not
    // take it back.
    if (status_ == BootStatus::Ready) {
        return true;
    }
    if (status_ == BootStatus::Wait && isReady()) {
        status_ = BootStatus::Ready;
        return true;
    }
    return false;
}

void BootTrigger::OnBooted() {
    // A waiting trigger is left alone, and nothing leads out of Booted.
    if (status_ == BootStatus::Ready) {
        status_ = BootStatus::Booted;
    }
}

}  // namespace Brevant::Scenes::Puzzle
