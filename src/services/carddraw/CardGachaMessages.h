#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/card/CardDataRecord.h"
#include "services/carddraw/CardGachaListRecord.h"
#include "services/carddraw/MyTicketInfo.h"

namespace Brevant::Data::Record::CardGacha {

struct CardGachaGetGachaOpenListRecord {
    std::vector<CardGachaListRecord> cardGachaList;  // in sortOrder once the list call has it
    std::int32_t getListTime = 0;                    // sent back with every play

    SOLVANE_RECORD(CardGachaGetGachaOpenListRecord, cardGachaList, getListTime)
};

// A card drawn: new to the player, or sent to the present box because the card box is full (and so
// not among the owned cards).
struct ResultCardRecord : Card::CardDataRecord {
    bool newFlag = false;
    bool presentBoxFlag = false;

    SOLVANE_RECORD_DERIVED(ResultCardRecord, Card::CardDataRecord, newFlag, presentBoxFlag)
};

struct CardGachaPlayGachaDataRecord {
    std::vector<ResultCardRecord> resultCardList;  // in opening order
    std::int32_t totalPlay = 0;
    CardGachaListRecord cardGachaList;  // the draw after the play: one cost record, the button used
    std::uint64_t medal = 0;            // the medals after the play
    std::int32_t getReward = 0;
    bool isUseTicket = false;
    std::int32_t ticketItemId = 0;
    bool isTimeLimit = false;

    SOLVANE_RECORD(CardGachaPlayGachaDataRecord, resultCardList, totalPlay, cardGachaList, medal, getReward,
                   isUseTicket, ticketItemId, isTimeLimit)
};

struct CardGachaGetLimitDateItemListRecord {
    std::vector<TypeMap::CardGacha::MyTicketInfo> myTicketList;

    SOLVANE_RECORD(CardGachaGetLimitDateItemListRecord, myTicketList)
};

}  // namespace Brevant::Data::Record::CardGacha

namespace Brevant::Data::TypeMap::CardGacha {

struct CardGachaGetGachaOpenListDataRes : AppResBase {
    Record::CardGacha::CardGachaGetGachaOpenListRecord getCardGachaOpenList;

    SOLVANE_RECORD(CardGachaGetGachaOpenListDataRes, getCardGachaOpenList)
};

struct CardGachaPlayGachaDataReq : AppReqWithExecTime {
    std::int32_t cardGachaId = 0;
    std::int32_t cardCount = 0;
    std::int32_t useType = 0;  // a Define::GameDefine::GachaType
    std::string clientVersion;
    std::int32_t getListTime = 0;

    SOLVANE_RECORD_DERIVED(CardGachaPlayGachaDataReq, AppReqWithExecTime, cardGachaId, cardCount, useType,
                           clientVersion, getListTime)
};

struct CardGachaPlayGachaDataRes : AppResBase {
    Record::CardGacha::CardGachaPlayGachaDataRecord playCardGacha;

    SOLVANE_RECORD(CardGachaPlayGachaDataRes, playCardGacha)
};

struct CardGachaGetLimitDateItemListDataRes : AppResBase {
    Record::CardGacha::CardGachaGetLimitDateItemListRecord getLimitDateItemList;

    SOLVANE_RECORD(CardGachaGetLimitDateItemListDataRes, getLimitDateItemList)
};

}  // namespace Brevant::Data::TypeMap::CardGacha
