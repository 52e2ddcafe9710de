#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/exchange/ExchangeMyTicketList.h"
#include "services/gacha/ExpInfo.h"

namespace Brevant::Data::TypeMap::Exchange {

// The exchange booth's list, its new-ticket mark, and the exchange of a ticket for a member or, once a
// booth's members are all at the top skill level, for a skill ticket. The booth screens post these
// themselves; every request but the mark's is stamped.

struct GetMerchandiseListReq : AppReqWithExecTime {
    SOLVANE_RECORD_DERIVED(GetMerchandiseListReq, AppReqWithExecTime)
};

struct ExchangeBoothData {
    std::int32_t exchangeJewelTicketBoothMstId = 0;
    std::string exchangeBoothName;
    std::int32_t exchangeTicketId = 0;  // the ticket the booth takes
    Solvane::DateTime exchangeStartTime;
    Solvane::DateTime exchangeEndTime;
    std::int32_t totalNum = 0;  // the player's count of the ticket

    // The id of the member popup's background picture: the booth id's first five decimal digits.
    std::int32_t PictureId() const;

    SOLVANE_RECORD(ExchangeBoothData, exchangeJewelTicketBoothMstId, exchangeBoothName, exchangeTicketId,
                   exchangeStartTime, exchangeEndTime, totalNum)
};

// A member a ticket can buy; the booth reads only which ticket and which member.
struct ExchangeMemberList {
    std::int32_t exchangeTicketId = 0;
    std::int32_t prizeObjectId = 0;  // the member's master id
    bool hasMember = false;
    bool isExchange = false;

    SOLVANE_RECORD(ExchangeMemberList, exchangeTicketId, prizeObjectId, hasMember, isExchange)
};

struct MerchandiseLiset {
    std::vector<ExchangeBoothData> exchangeBoothList;
    std::vector<ExchangeMyTicketList> exchangeMyTicketList;
    std::vector<ExchangeMemberList> exchangeMemberList;

    // The members the ticket buys, in the answer's order.
    std::vector<std::int32_t> PrizesOf(std::int32_t exchangeTicketId) const;

    SOLVANE_RECORD(MerchandiseLiset, exchangeBoothList, exchangeMyTicketList, exchangeMemberList)
};

struct GetMerchandiseListRes : AppResBase {
    MerchandiseLiset getMerchandiseList;

    SOLVANE_RECORD(GetMerchandiseListRes, getMerchandiseList)
};

// The mark is cleared as the booth opens, so it goes out without a moment.
struct ClearNewReq {
    std::int32_t ticketId = 0;

    SOLVANE_RECORD(ClearNewReq, ticketId)
};

struct ClearNewRes : AppResBase {
    bool clearNew = false;

    SOLVANE_RECORD(ClearNewRes, clearNew)
};

struct ExchangeMerchandiseReq : AppReqWithExecTime {
    std::int32_t ticketId = 0;  // the ticket spent
    std::int32_t memberId = 0;  // the member chosen

    SOLVANE_RECORD_DERIVED(ExchangeMerchandiseReq, AppReqWithExecTime, ticketId, memberId)
};

// The center-skill experience before and after the exchange.
using MerchandiseExpInfoData = Record::Gacha::ExpInfo;

struct MerchandiseMemberData {
    std::string mode;
    std::int32_t memberId = 0;
    std::int32_t gachaId = 0;  // the draw whose direction plays for the exchange
    std::int32_t directionType = 0;
    std::int32_t level = 0;  // the center-skill level after the exchange
    MerchandiseExpInfoData expInfo;

    SOLVANE_RECORD(MerchandiseMemberData, mode, memberId, gachaId, directionType, level, expInfo)
};

// Carried, not read.
struct MerchandiseTicketData {
    bool isSkillTicket = false;
    std::int32_t beforeTicket = 0;
    std::int32_t afterTicket = 0;

    SOLVANE_RECORD(MerchandiseTicketData, isSkillTicket, beforeTicket, afterTicket)
};

struct MerchandiseData {
    std::vector<MerchandiseMemberData> memberData;  // the first is the member received
    MerchandiseTicketData ticketList;

    SOLVANE_RECORD(MerchandiseData, memberData, ticketList)
};

struct ExchangeMerchandiseRes : AppResBase {
    MerchandiseData exchangeMerchandise;

    SOLVANE_RECORD(ExchangeMerchandiseRes, exchangeMerchandise)
};

struct PresentSkillTicketReq : AppReqWithExecTime {
    std::int32_t ticketId = 0;

    SOLVANE_RECORD_DERIVED(PresentSkillTicketReq, AppReqWithExecTime, ticketId)
};

struct PresentSkillTicketRes : AppResBase {
    bool presentSkillTicket = false;  // the skill ticket was given

    SOLVANE_RECORD(PresentSkillTicketRes, presentSkillTicket)
};

// The booth's paths, as its screens post them.
struct ExchangeBoothPaths {
    static constexpr const char* GetMerchandiseList = "/api/exchange_jewel_ticket_booth/get_merchandise_list";
    static constexpr const char* ClearNew = "/api/exchange_jewel_ticket_booth/clear_new";
    static constexpr const char* ExchangeMerchandise =
        "/api/exchange_jewel_ticket_booth/exchange_merchandise";
    static constexpr const char* PresentSkillTicket = "/api/exchange_jewel_ticket_booth/present_skill_ticket";
};

}  // namespace Brevant::Data::TypeMap::Exchange
