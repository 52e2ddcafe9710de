/*
 * Turns a passive skill row into the effect object of its kind and words the condition that
 * triggers it. Both factories end in an object on every path, falling back to the empty effect, so
 * their callers need no null check. The effect shares ownership of its row, and the amounts and
 * texts are read from that row on demand.
 */
#include "puzzle/skills/card/EffectValue.h"

#include <optional>
#include <utility>

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/T.h"
#include "puzzle/skills/card/EffectValueKinds.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using TriggerType = BootTrigger::TriggerType;

// The title key of each condition kind, and whether its threshold fills the text.
struct ConditionTitle {
    const char* key;
    bool withTarget;
};

// Kinds that share a case share a title, so the three of CardSkill_0007 differ in the threshold
// alone. A new trigger type without a case here falls to the default and is shown as "---".
std::optional<ConditionTitle> conditionTitle(TriggerType type) {
    switch (type) {
        case TriggerType::AtStart:
            return ConditionTitle{"CardSkill_0001", false};
        case TriggerType::RemainingTime:
            return ConditionTitle{"CardSkill_0002", true};
        case TriggerType::AtEnd:
            return ConditionTitle{"CardSkill_0003", false};
        case TriggerType::GetOverScore:
            return ConditionTitle{"CardSkill_0004", true};
        case TriggerType::GetOverGold:
            return ConditionTitle{"CardSkill_0005", true};
        case TriggerType::GetOverCombo:
            return ConditionTitle{"CardSkill_0006", true};
        case TriggerType::UseSkill:
        case TriggerType::StartOnShowtime:
        case TriggerType::EraseChain:
            return ConditionTitle{"CardSkill_0007", true};
        case TriggerType::EraseBomb:
        case TriggerType::EraseKibbo:
            return ConditionTitle{"CardSkill_0008", true};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Members are initialized in declaration order, so conditionType_ reads the row before masterdata_
// takes it over. Declaring masterdata_ ahead of it in the class would leave a moved-from, null
// source to read, and each condition would become Empty.
EffectValue::EffectValue(std::shared_ptr<const Row> source, ValueType valueType)
    : type_(valueType),
      conditionType_(source ? static_cast<TriggerType>(source->conditionType) : TriggerType::Empty),
      masterdata_(std::move(source)) {}

std::unique_ptr<EffectValue> EffectValue::FromUserCard(const App::ClientData::UserCard* card) {
    if (!card) {
        return std::make_unique<Empty>();
    }
    return Generate(card->cardPassiveSkillMst);
}

std::unique_ptr<EffectValue> EffectValue::Generate(std::shared_ptr<const Row> row) {
    if (!row) {
        return std::make_unique<Empty>();
    }
    // Read before the switch because the cases move the row away. The cast checks no range: a
    // number outside the enum is kept as it is, and Score, Gold and Skill then answer with an
    // amount of 0 and the text "---".
    const auto arithmetic = static_cast<ValueType>(row->effectArithmeticType);
    switch (static_cast<EffectCategory>(row->effectType)) {
        case EffectCategory::Score:
            return std::make_unique<Score>(std::move(row), arithmetic);
        case EffectCategory::Gold:
            return std::make_unique<Gold>(std::move(row), arithmetic);
        case EffectCategory::Time:
            // Time, ShowTime and BombRange fix their value type in their own constructors, so the
            // row's arithmetic type has no effect on them.
            return std::make_unique<Time>(std::move(row));
        case EffectCategory::Skill:
            return std::make_unique<Skill>(std::move(row), arithmetic);
        case EffectCategory::ShowTime:
            return std::make_unique<ShowTime>(std::move(row));
        case EffectCategory::BombRange:
            return std::make_unique<BombRange>(std::move(row));
        default:
            return std::make_unique<Empty>();
    }
}

std::string EffectValue::GetConditionTitle() const {
    const std::optional<ConditionTitle> title = conditionTitle(conditionType_);
    if (!title) {
        return "---";
    }
    const auto& catalog = *Solvane::Localize::T::Get();
    // Titles without a threshold go through the overload that takes no argument; the rest pass the
    // number as text, so 10000 goes in as 10,000.
    if (!title->withTarget) {
        return catalog.GetString(title->key);
    }
    const int64_t target = masterdata_ ? masterdata_->conditionTarget : 0;
    return catalog.GetString(title->key, Extensions::LongExtension::ToCammaSeparated(target));
}

}  // namespace Brevant::Scenes::Puzzle
