/*
 * Works out the price and resulting size of a card box expansion while the player picks a number
 * of steps. Current takes a snapshot of the configuration and the player's bought slots, Step
 * changes the selection in that snapshot, and CanAdd tests one more step without changing
 * anything. Nothing here writes back to the player.
 */
#include "scenes/cards/shared/limit/CardLimitSteps.h"

#include <string>
#include <string_view>

#include "engine/core/WholeNumber.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Cards {
namespace {

// A missing row and a value that is not a whole number both come back as none, with the name
// logged.
std::optional<std::int32_t> configured(std::string_view name) {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, name);
    std::optional<std::int32_t> value;
    if (row) {
        value = Engine::WholeNumber<std::int32_t>(row->configData);
    }
    if (!value) {
        Debug::LogWarning("CardLimitSteps: no usable " + std::string(name));
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> CardLimitSteps::UnitPrice() {
    return configured("unitPrice_UserCardRefill");
}

std::optional<CardLimitSteps> CardLimitSteps::Current() {
    const auto base = configured("maxValue_UserCard");
    const auto ceiling = configured("maxValue_UserCardRefillLimit");
    const auto price = UnitPrice();
    const auto increment = configured("increment_UserCardRefill");
    // All four values are needed, so one bad row means no steps at all rather than a zero price or
    // increment.
    if (!base || !ceiling || !price || !increment) {
        return std::nullopt;
    }
    CardLimitSteps steps;
    steps.cardLimitMax = *ceiling;
    steps.perUseJewel = *price;
    steps.perAddCardLimit = *increment;
    // A configured base of 200 and 15 bought slots give 215. The size after starts out equal,
    // meaning no step is chosen yet.
    steps.beforeCardLimit = *base + Core::Manager::DataManager::Instance().User().CardRefill;
    steps.afterCardLimit = steps.beforeCardLimit;
    return steps;
}

void CardLimitSteps::Step(std::int32_t direction, std::uint64_t heldJewels) {
    jewel += direction * perUseJewel;
    // A step down with nothing selected would give minus one price, so the amount stops at 0.
    if (jewel < 0) {
        jewel = 0;
    }
    // Compared in 64 bits, so that a large balance never counts as too little.
    if (jewel > 0 && static_cast<std::uint64_t>(jewel) > heldJewels) {
        jewel -= perUseJewel;
    }
    afterCardLimit += direction * perAddCardLimit;
    if (afterCardLimit < beforeCardLimit) {
        afterCardLimit = beforeCardLimit;
    }
    // Takes back the whole step instead of cutting to the ceiling. With enough jewels, a ceiling
    // of 202 and steps of 5, going from 200 to 205 returns to 200 and the price is undone with it.
    if (afterCardLimit > cardLimitMax) {
        afterCardLimit -= perAddCardLimit;
        jewel -= perUseJewel;
    }
}

bool CardLimitSteps::CanAdd(std::uint64_t heldJewels) const {
    const std::int64_t price = static_cast<std::int64_t>(jewel) + perUseJewel;
    // The sign is tested before the cast, since a negative price would become a huge unsigned one.
    // Both limits are inclusive: at 200 chosen and 100 a step, 300 held is enough and 299 is not.
    return price >= 0 && static_cast<std::uint64_t>(price) <= heldJewels &&
           static_cast<std::int64_t>(afterCardLimit) + perAddCardLimit <= cardLimitMax;
}

}  // namespace Brevant::Scenes::Cards
