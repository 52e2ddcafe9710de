#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "player/cards/UserCard.h"
#include "scenes/cards/strength/CardStrengthPreview.h"

namespace Brevant::Scenes::Cards {

// The strengthening page's choices: the base card, up to six materials in the order chosen or a number of
// strength tickets, which cards of the grid may be tapped, and the preview that follows every change.
class CardStrengthSelection {
public:
    enum class SelectMode { Base = 0, Material = 1 };
    enum class StrengthMode { Card = 0, Item = 1 };
    // What a tap on a grid card did; a card that may not be chosen ignores it.
    enum class Tap { Ignored, BaseDropped, BaseChosen, MaterialRemoved, LevelCapReached, Full, MaterialAdded };

    static constexpr int MATERIAL_MAX = 6;

    struct Entry {
        std::shared_ptr<App::ClientData::UserCard> card;
        bool isCanSelect = true;
        bool isSelectBase = false;
        bool isTeam = false;
        std::int32_t SelectNo = 0;
    };

    // The confirmation popup's data.
    struct ConfirmData {
        bool isCard = true;
        std::int32_t SelectNum = 0;
        bool isRare = false;
        bool isStrength = false;
        std::string ItemName;
        bool isExpMax = false;
    };

    CardStrengthSelection(CardStrengthPreviewInput::RarityRows rarities,
                          CardStrengthPreviewInput::ExperienceRows experiences, std::int32_t strengthItemExp);

    // The grid's cards in the current sort and filter order, with the cards the saved teams hold. The
    // chosen cards are found among all owned cards, so a pick a filter hides stays chosen.
    void SetCards(App::ClientData::UserCardList shown, std::unordered_set<std::int32_t> teamCards);
    // The ids of the cards the saved teams hold, as the grid's team test reads them.
    static std::unordered_set<std::int32_t> TeamCardIds();

    Tap OnClickCardList(std::int32_t userCardId);
    // A filled material slot; false for a card that is no material.
    bool OnClickCardMaterial(std::int32_t userCardId);
    void OnClickBase();
    void DeleteMaterialCard();
    // To the card tab (true) or the ticket tab.
    void OnClickChangeMaterialView(bool toCards);

    void SetHaveTicket(std::int32_t have);
    // One ticket step; false when the button is not interactable.
    bool OnClickPlus();
    bool OnClickMinus();
    bool IsPlusInteractable() const { return useTicket < haveTicket && !plusStoppedAtCap; }
    bool IsMinusInteractable() const { return useTicket > 0; }
    bool IsStrengthInteractable() const;

    // None while the strengthen button does nothing (no base, or nothing to give).
    std::optional<ConfirmData> BuildConfirmData(const std::string& ticketName) const;

    // After a successful strengthening: the base stays chosen (its record replaced), nothing else does.
    void AfterStrengthened(App::ClientData::UserCardList shown, std::unordered_set<std::int32_t> teamCards);

    // The preview of the base with what is chosen; none without a base.
    std::optional<CardStrengthAfterStatus> Preview() const;

    const std::vector<Entry>& Entries() const { return cardListData; }
    const std::vector<std::int32_t>& Materials() const { return selectMaterialId; }
    std::int32_t SelectBaseId() const { return selectBaseId; }
    SelectMode Mode() const { return selectMode; }
    StrengthMode Strength() const { return strengthMode; }
    std::int32_t UseTicket() const { return useTicket; }
    std::int32_t HaveTicket() const { return haveTicket; }
    bool IsAfterLevelMax() const { return isAfterLevelMax; }
    bool IsItemAreaCovered() const { return itemAreaCovered; }
    std::shared_ptr<App::ClientData::UserCard> BaseCard() const { return find(selectBaseId); }

private:
    std::shared_ptr<App::ClientData::UserCard> find(std::int32_t userCardId) const;
    Entry* entryOf(std::int32_t userCardId);
    bool isMaxLevel(const App::ClientData::UserCard& card) const;
    void filterForStrength();
    // Renumbers the materials' entries and recomputes the preview.
    void makeMaterialCard();

    CardStrengthPreviewInput::RarityRows cardRarityMstList;
    CardStrengthPreviewInput::ExperienceRows cardExperienceMstList;
    std::int32_t strengthItemExp = 0;
    std::unordered_set<std::int32_t> teamCardIds;
    std::vector<Entry> cardListData;
    std::int32_t selectBaseId = -1;
    std::vector<std::int32_t> selectMaterialId;
    SelectMode selectMode = SelectMode::Base;
    StrengthMode strengthMode = StrengthMode::Card;
    std::int32_t useTicket = 0;
    std::int32_t haveTicket = 0;
    bool isAfterLevelMax = false;
    bool plusStoppedAtCap = false;
    bool itemAreaCovered = true;
};

}  // namespace Brevant::Scenes::Cards
