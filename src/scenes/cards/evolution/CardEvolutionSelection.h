#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "player/cards/UserCard.h"
#include "services/card/CardMessages.h"

namespace Brevant::Scenes::Cards {

// The evolution page's picks: a base card below its top rarity, then one other copy of the same card row
// as the material; the grid lists, and lets be tapped, what the current pick allows.
class CardEvolutionSelection {
public:
    enum class SelectMode { Base = 0, Material = 1 };
    enum class Tap { BaseChosen, BaseReleased, MaterialReleased, MaterialChosen };

    struct Entry {
        std::shared_ptr<App::ClientData::UserCard> card;
        bool isCanSelect = true;
        bool isSelectBase = false;
        bool isSelectMaterial = false;
        bool isTeam = false;
    };

    // The grid's cards in the current sort and filter order, with the cards the saved teams hold.
    void SetCards(App::ClientData::UserCardList shown, std::unordered_set<std::int32_t> teamCards);
    // A tap on a grid card; none when the entry may not be tapped.
    std::optional<Tap> OnClickCardList(std::int32_t userCardId);
    void OnClickCardBase();
    void OnClickCardMaterial();

    // Both picks made: the preview shows and Evolve is enabled.
    bool CanEvolve() const { return selectBaseId >= 0 && selectMaterialId >= 0; }

    const std::vector<Entry>& Entries() const { return cardListData; }
    std::int32_t SelectBaseId() const { return selectBaseId; }
    std::int32_t SelectMaterialId() const { return selectMaterialId; }
    SelectMode Mode() const { return selectMode; }

private:
    Entry* entryOf(std::int32_t userCardId);
    void filterForEvolution();

    App::ClientData::UserCardList allShown;
    std::unordered_set<std::int32_t> teamCardIds;
    std::vector<Entry> cardListData;
    std::int32_t selectBaseId = -1;
    std::int32_t selectMaterialId = -1;
    std::int64_t baseCardMstId = 0;
    SelectMode selectMode = SelectMode::Base;
};

// Applies an evolution answer: the evolved record, built from the answer's card row and values, replaces
// the base card at the end of the owned list and in every saved team, and the material leaves the list.
// Without `evolved` (or its card row) nothing changes, a warning is logged and onMissing runs (the logout
// notice unless told otherwise).
std::shared_ptr<App::ClientData::UserCard> onConnectionSuccess(
    std::int32_t selectBaseId, std::int32_t selectMaterialId,
    const Data::TypeMap::CardEvolution::CardEvolutionDataRes& res, const std::function<void()>& onMissing);
std::shared_ptr<App::ClientData::UserCard> onConnectionSuccess(
    std::int32_t selectBaseId, std::int32_t selectMaterialId,
    const Data::TypeMap::CardEvolution::CardEvolutionDataRes& res);

}  // namespace Brevant::Scenes::Cards
