/*
 * Turns an item master row into a boost that the pre-game can price, describe and offer. The
 * constructor takes the row, then looks up the held tickets and the effect row by the item's id;
 * the kind, the description and the mode check all hang on that effect row. Price and preferred
 * payment depend on the tutorial flag instead, read afresh on each call, so they can change while
 * the object lives.
 */
#include "scenes/pregame/shared/PuzzleItem.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "storage/master/ItemMasterTables.h"

namespace Brevant::App::PreGame {
namespace {

using Scenes::Puzzle::PuzzleOptions;

bool tutorialStageCleared() {
    return Core::Manager::DataManager::Instance().Tutorial().IsTutorialStageEnd;
}

}  // namespace

// Exceptions are off, so malformed text comes back as a discarded value and fails the object test,
// as an array would. Only a JSON integer counts: 20 gives 20, while 20.5 or a quoted "20" gives 0.
BigMacaronUpEffect BigMacaronUpEffect::Parse(const std::string& itemEffect) {
    const auto json = nlohmann::json::parse(itemEffect, nullptr, false);
    if (!json.is_object()) {
        return {};
    }
    const auto percent = json.find("AddMacaronPercent");
    return {.AddMacaronPercent =
                percent != json.end() && percent->is_number_integer() ? percent->get<std::int32_t>() : 0};
}

PuzzleItem::PuzzleItem(ItemMst masterData) : masterData(std::move(masterData)) {
    UpdateTicketData();
    // The parameter hides the member of the same name and has already been moved from, so the id
    // must come through Id(), which reads the member.
    if (Id() != 0) {
        effectData = Data::TypeMap::MasterData::ItemMasterTables::Current().itemEffects.GetSingleData(
            [id = Id()](const ItemEffectMst& row) { return row.itemMstId == id; });
    }
}

// Takes a snapshot, so it has to run again after the tickets change. It overwrites a count given
// through SetTicketCount.
void PuzzleItem::UpdateTicketData() {
    const auto& items = Core::Manager::DataManager::Instance().User().UserItems;
    const auto held = items ? items->GetByItemId(Id()) : std::nullopt;
    ticketCount = held ? held->itemNum : 0;
}

std::int32_t PuzzleItem::PriceGold() const {
    return tutorialStageCleared() ? masterData.gold : 0;
}

PuzzleItem::EPuzzleItem PuzzleItem::EffectType() const {
    return effectData ? Scenes::Puzzle::PuzzleDefine::EffectKindOf(*effectData) : EPuzzleItem::eInvalid;
}

PuzzleItem::ConsumeType PuzzleItem::ConsumeTypePreferentially() const {
    return ticketCount >= 1 && tutorialStageCleared() ? ConsumeType::Ticket : ConsumeType::Gold;
}

// Kinds without a case, eInvalid among them, give an empty text even when the row has a comment.
// Bomb-up passes two values: an option of 7 fills in 7 and 6.
std::string PuzzleItem::Description() {
    using Solvane::CompositeFormat;
    const PuzzleOptions& options = PuzzleOptions::Current();
    const std::string& comment = masterData.itemComment;
    switch (EffectType()) {
        case EPuzzleItem::eTimePlus:
            return CompositeFormat::Format(comment, options.PuzzleItemTimePlusSeconds());
        case EPuzzleItem::eScoreUp:
            return CompositeFormat::Format(comment, options.PuzzleItemScoreUpRate());
        case EPuzzleItem::eBombUp:
            return CompositeFormat::Format(comment, options.EnableBombCreateNum(),
                                           options.EnableBombCreateNum() - 1);
        case EPuzzleItem::eDecreaseType: {
            // The kinds of pieces on the board: the team's members and the reserves drawn.
            constexpr std::int32_t kinds =
                Define::GameDefine::TeamMemberNum + Scenes::Puzzle::BlockDefine::RandomChooseNum;
            return CompositeFormat::Format(comment, kinds, kinds - 1);
        }
        case EPuzzleItem::eBigMacaronUp:
            return CompositeFormat::Format(comment, GetMacaronUpEffect().AddMacaronPercent);
        default:
            return std::string();
    }
}

const BigMacaronUpEffect& PuzzleItem::GetMacaronUpEffect() {
    // Kept from the first call on, so replacing the public effectData later does not change the
    // percent.
    if (!bigMacaronUpEffectCash) {
        bigMacaronUpEffectCash =
            BigMacaronUpEffect::Parse(effectData ? effectData->itemEffect : std::string());
    }
    return *bigMacaronUpEffectCash;
}

bool PuzzleItem::CheckUseItem(Define::GameDefine::GameMode gameMode) const {
    using GameMode = Define::GameDefine::GameMode;
    return EffectType() != EPuzzleItem::eBigMacaronUp || gameMode == GameMode::Macaron ||
           gameMode == GameMode::MacaronBonusStage;
}

}  // namespace Brevant::App::PreGame
