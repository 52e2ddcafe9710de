#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "player/cards/UserCard.h"

namespace Brevant::Scenes::Cards {

// The selling page's picks: up to ten cards outside the teams, in pick order, numbered on the grid,
// kept across filter changes, and what they bring in medals.
class CardSellPicks {
public:
    static constexpr int SELECT_MAX = 10;
    static constexpr const char* TooManyKey = "CardSell_0011";
    static constexpr const char* OverCapKey = "CardSell_0010";

    enum class Pick { Added, Removed, TooMany, NotSelectable };

    struct Entry {
        std::shared_ptr<App::ClientData::UserCard> card;
        bool isCanSelect = true;
        std::int32_t SelectNo = 0;
        bool isSelect() const { return SelectNo > 0; }
    };

    // The confirmation's data; the balances stay 64-bit.
    struct ConfirmData {
        std::int32_t SelectNum = 0;
        bool isRare = false;
        bool isStrength = false;
        std::uint64_t MedalBefore = 0;
        std::uint64_t MedalAfter = 0;
    };

    // "maxValue_Medal" as a 64-bit number; none without a row or a number in it.
    static std::optional<std::int64_t> ConfiguredMedalCap();
    // The medals a card of the rarity brings; 0 outside the table.
    static std::int32_t MedalOf(std::int32_t rarity);

    // The grid's cards in the current sort and filter order; team cards are marked and not selectable.
    void SetCards(App::ClientData::UserCardList shown, const std::unordered_set<std::int32_t>& teamCards);
    Pick OnClickCard(std::int32_t userCardId);
    void OnClickReset() {
        selectSellCard.clear();
        renumber();
    }

    // The sum over the picks, hidden ones too.
    std::int64_t getSellMedalValue() const;
    // None when nothing is picked; refused (none, with refusedOverCap) when the balance before or after
    // passes the cap.
    std::optional<ConfirmData> BuildConfirmData(std::uint64_t medal, std::int64_t medalCap, bool& refusedOverCap) const;
    // The picks' ids in pick order.
    std::vector<std::int32_t> TargetIds() const;

    const std::vector<Entry>& Entries() const { return listCardData; }
    const App::ClientData::UserCardList& Picks() const { return selectSellCard; }

private:
    void renumber();

    std::vector<Entry> listCardData;
    App::ClientData::UserCardList selectSellCard;
};

// A sale the server took: the sold cards leave the owned list and the balance becomes the old one plus
// the answer's proceeds.
void ApplyCardSale(const std::vector<std::int32_t>& targetIdList, std::int32_t proceeds);

}  // namespace Brevant::Scenes::Cards
