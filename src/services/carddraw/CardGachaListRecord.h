#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/carddraw/CostRecord.h"
#include "services/gacha/IGachaListRecord.h"

namespace Brevant::Data::Record::CardGacha {

// A card a draw can give, with its rate in thousandths of a percent.
struct CardRecord {
    std::int64_t cardMstId = 0;  // card ids pass 32 bits
    std::int32_t percent = 0;
    bool pickup = false;  // its rate is raised

    SOLVANE_RECORD(CardRecord, cardMstId, percent, pickup)
};

// A featured card shown large on a normal draw's page.
struct InformationRecord {
    std::int64_t cardMstId = 0;
    std::int32_t orderNo = 0;

    SOLVANE_RECORD(InformationRecord, cardMstId, orderNo)
};

// The chance of one rarity, in thousandths of a percent.
struct AppearanceRatioRecord {
    std::int32_t rarity = 0;
    std::int32_t percent = 0;
    bool isRateUp = false;

    SOLVANE_RECORD(AppearanceRatioRecord, rarity, percent, isRateUp)
};

// The minimum rarity a play of one size guarantees, and in how many of its cards.
struct FixedRarityRecord {
    std::int32_t cardCount = 0;
    std::int32_t confirmRarity = 0;
    std::int32_t confirmCardCount = 0;
    std::vector<AppearanceRatioRecord> rarityList;  // the chances within the guaranteed cards

    SOLVANE_RECORD(FixedRarityRecord, cardCount, confirmRarity, confirmCardCount, rarityList)
};

struct LoopCountRecord {
    std::int32_t loopCount = 0;

    SOLVANE_RECORD(LoopCountRecord, loopCount)
};

// One open card draw: its banner, a cost record per button and what it can give.
struct CardGachaListRecord : Gacha::Interface::IGachaListRecord {
    std::int32_t cardGachaId = 0;
    std::int32_t sortOrder = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;
    bool displayTime = false;
    std::int32_t pickupId = 0;
    Solvane::DateTime pickupStartTime;
    Solvane::DateTime pickupEndTime;
    bool isDisplayPoint = false;
    std::int32_t displayPointBalance = 0;
    std::string displayPointName;
    bool isTicket = false;
    std::int32_t ticketItemId = 0;
    std::int32_t imageId = 0;
    std::int32_t machineType = 0;  // the card pack whose opening plays
    std::vector<CostRecord> costList;
    std::vector<CardRecord> cardList;
    std::vector<CardRecord> confirmCardList;
    std::vector<InformationRecord> informationList;
    std::vector<AppearanceRatioRecord> rarityList;
    std::vector<FixedRarityRecord> confirmRarityList;
    std::vector<LoopCountRecord> loopCountList;

    std::int32_t CardPackId() const { return machineType; }

    std::int32_t GachaId() const override { return cardGachaId; }
    Solvane::DateTime EndTime() const override { return endTime; }
    bool DisplayTime() const override { return displayTime; }
    bool IsDisplayPoint() const override { return isDisplayPoint; }
    std::int32_t DisplayPointBalance() const override { return displayPointBalance; }
    std::string DisplayPointName() const override { return displayPointName; }
    std::int32_t ImageId() const override { return imageId; }
    bool IsTicket() const override { return isTicket; }
    std::int32_t TicketItemId() const override { return ticketItemId; }

    SOLVANE_RECORD(CardGachaListRecord, cardGachaId, sortOrder, startTime, endTime, displayTime, pickupId,
                   pickupStartTime, pickupEndTime, isDisplayPoint, displayPointBalance, displayPointName,
                   isTicket, ticketItemId, imageId, machineType, costList, cardList, confirmCardList,
                   informationList, rarityList, confirmRarityList, loopCountList)
};

}  // namespace Brevant::Data::Record::CardGacha
