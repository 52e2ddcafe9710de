#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::App::PreGame {

// The big-macaron boost's parameters, read from its effect row's JSON text.
struct BigMacaronUpEffect {
    std::int32_t AddMacaronPercent = 0;

    // 0 for a text that is no JSON object or lacks the member.
    static BigMacaronUpEffect Parse(const std::string& itemEffect);
};

// One boost item of the pre-game: its master rows, the tickets of it the player holds, its prices, the
// payment the player chose and its description.
class PuzzleItem {
public:
    enum class ConsumeType : std::int32_t { Gold = 0, Ticket = 1, Jewel = 2 };
    using EPuzzleItem = Scenes::Puzzle::PuzzleDefine::EPuzzleItem;
    using ItemMst = Data::TypeMap::MasterData::ItemMst;
    using ItemEffectMst = Data::TypeMap::MasterData::ItemEffectMst;

    // Reads the ticket count and, for an item with an id, the first effect row of the item.
    explicit PuzzleItem(ItemMst masterData);

    void UpdateTicketData();

    const std::shared_ptr<ItemEffectMst>& EffectData() const { return effectData; }
    const std::string& Name() const { return masterData.itemName; }
    std::int32_t Id() const { return masterData.itemMstId; }
    std::int32_t Category() const { return masterData.itemCategory; }

    // Free until the tutorial mission stage is cleared.
    std::int32_t PriceGold() const;
    std::int32_t PriceJewel() const { return masterData.jewel; }
    static constexpr std::int32_t PriceTicket() { return 1; }

    // The effect row's kind, eInvalid for a kind outside 1 to 5 or without a row.
    EPuzzleItem EffectType() const;
    // A ticket once the tutorial mission stage is cleared and one is held, else gold.
    ConsumeType ConsumeTypePreferentially() const;
    ConsumeType SelectTypePreferentially() const { return selectTypePreferentially; }
    void SetSelectTypePreferentially(ConsumeType type) { selectTypePreferentially = type; }
    std::int32_t TicketCount() const { return ticketCount; }
    void SetTicketCount(std::int32_t count) { ticketCount = count; }

    // The row's comment with its placeholders filled from the puzzle options as they stand now.
    std::string Description();
    // Parsed on first use and kept.
    const BigMacaronUpEffect& GetMacaronUpEffect();
    // The big-macaron boost only in the macaron modes; every other item anywhere.
    bool CheckUseItem(Define::GameDefine::GameMode gameMode) const;

    ItemMst masterData;
    std::shared_ptr<ItemEffectMst> effectData;

private:
    std::int32_t ticketCount = 0;
    ConsumeType selectTypePreferentially = ConsumeType::Gold;
    std::optional<BigMacaronUpEffect> bigMacaronUpEffectCash;
};

}  // namespace Brevant::App::PreGame
