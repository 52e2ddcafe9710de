#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/gacha/ExpInfo.h"
#include "services/gacha/GachaListDataRecord.h"

namespace Brevant::Data::Record::Gacha {

// A member a draw can give, with its rate in thousandths of a percent.
struct MemberListDataRecord {
    std::int32_t memberId = 0;
    std::int32_t percent = 0;
    std::int32_t gachaId = 0;
    bool pickup = false;  // featured

    SOLVANE_RECORD(MemberListDataRecord, memberId, percent, gachaId, pickup)
};

// A notice line of a draw naming a featured member; its times are plain numbers on the wire.
struct InformationListDataRecord {
    std::int32_t gachaId = 0;
    std::int32_t informationType = 0;
    std::int32_t memberId = 0;
    std::int32_t orderNo = 0;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;

    SOLVANE_RECORD(InformationListDataRecord, gachaId, informationType, memberId, orderNo, startTime, endTime)
};

struct GachaGetGachaOpenListDataRecord {
    std::vector<GachaListDataRecord> gachaList;  // in sortOrder once the list call has it
    std::vector<MemberListDataRecord> memberList;
    std::vector<InformationListDataRecord> informationList;
    std::int32_t getListTime = 0;  // sent back with every play

    // The first point draw in the list's order that carries its data; none without one.
    const GachaListDataRecord* FirstPointDraw() const;

    SOLVANE_RECORD(GachaGetGachaOpenListDataRecord, gachaList, memberList, informationList, getListTime)
};

// The draw points a play gave.
struct GachaPointInfo {
    std::int32_t getGachaPoint = 0;
    std::string pointName;
    std::int32_t imageId = 0;  // the item whose icon shows the points
    std::int32_t useJewel = 0;
    Solvane::DateTime gachaPointLimitTime;

    bool IsGetGachaPoint() const { return getGachaPoint > 0; }

    SOLVANE_RECORD(GachaPointInfo, getGachaPoint, pointName, imageId, useJewel, gachaPointLimitTime)
};

struct GachaPlayGachaDataRecord {
    std::string mode;
    std::int32_t memberId = 0;
    std::int32_t level = 0;         // the center-skill level after the play
    std::int32_t substituteId = 0;  // 0 when a member was given, else the item given in its place
    ExpInfo expInfo;
    std::int32_t totalPlay = 0;
    std::int32_t stepupFlag = 0;
    std::int32_t stepupPlayCount = 0;
    std::int32_t stepupUseJewel = 0;
    std::optional<GachaPointInfo> gachaPointInfo;

    bool IsStepup() const { return stepupFlag > 0; }

    SOLVANE_RECORD(GachaPlayGachaDataRecord, mode, memberId, level, substituteId, expInfo, totalPlay,
                   stepupFlag, stepupPlayCount, stepupUseJewel, gachaPointInfo)
};

struct ItemInfo {
    std::int32_t itemMstId = 0;
    std::int32_t itemNum = 0;
    std::string itemName;
    bool isTimeLimit = false;
    Solvane::DateTime timeLimit;

    SOLVANE_RECORD(ItemInfo, itemMstId, itemNum, itemName, isTimeLimit, timeLimit)
};

struct GachaPlayPointGachaDataRecord {
    std::int32_t gachaId = 0;
    std::string gachaName;
    std::vector<ItemInfo> itemInfo;
    std::int32_t rare = 0;
    std::int32_t afterPoint = 0;  // the balance after the play

    SOLVANE_RECORD(GachaPlayPointGachaDataRecord, gachaId, gachaName, itemInfo, rare, afterPoint)
};

}  // namespace Brevant::Data::Record::Gacha

namespace Brevant::Data::TypeMap::Gacha {

struct GachaGetGachaOpenListDataRes : AppResBase {
    Record::Gacha::GachaGetGachaOpenListDataRecord getGachaOpenList;

    SOLVANE_RECORD(GachaGetGachaOpenListDataRes, getGachaOpenList)
};

struct GachaPlayGachaDataReq : AppReqWithExecTime {
    std::int32_t gachaId = 0;
    std::int32_t useType = 0;  // a Define::GameDefine::GachaType, the point draw's excepted
    std::string clientVersion;
    std::int32_t getListTime = 0;

    SOLVANE_RECORD_DERIVED(GachaPlayGachaDataReq, AppReqWithExecTime, gachaId, useType, clientVersion,
                           getListTime)
};

struct GachaPlayGachaDataRes : AppResBase {
    Record::Gacha::GachaPlayGachaDataRecord playGacha;

    SOLVANE_RECORD(GachaPlayGachaDataRes, playGacha)
};

struct GachaPlayPointGachaDataReq : AppReqWithExecTime {
    std::int32_t gachaId = 0;
    std::string clientVersion;
    std::int32_t getListTime = 0;

    SOLVANE_RECORD_DERIVED(GachaPlayPointGachaDataReq, AppReqWithExecTime, gachaId, clientVersion,
                           getListTime)
};

struct GachaPlayPointGachaDataRes : AppResBase {
    Record::Gacha::GachaPlayPointGachaDataRecord playPointGacha;

    SOLVANE_RECORD(GachaPlayPointGachaDataRes, playPointGacha)
};

}  // namespace Brevant::Data::TypeMap::Gacha
