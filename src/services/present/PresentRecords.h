#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::Present {

// One present waiting in the box until its limit.
struct PresentDataRecord : AppRecordBase {
    std::int64_t presentDataId = 0;
    std::int32_t objectId = 0;     // the item, card or member given, as presentType says
    std::int32_t presentType = 0;  // an item category; 101 and 102 are cards
    std::uint64_t num = 0;
    std::string comment;
    Solvane::DateTime createdTime;
    Solvane::DateTime limitTime;  // the last moment it can be received

    SOLVANE_RECORD(PresentDataRecord, presentDataId, objectId, presentType, num, comment, createdTime,
                   limitTime)
    SOLVANE_PRIMARY_KEY(PresentDataRecord, presentDataId)
};

// One present already received.
struct PresentHistoryDataRecord : AppRecordBase {
    std::int64_t presentDataId = 0;
    std::int32_t receivedItemDataId = 0;
    std::int32_t presentType = 0;
    std::uint64_t num = 0;
    std::string comment;
    Solvane::DateTime receivedTime;

    SOLVANE_RECORD(PresentHistoryDataRecord, presentDataId, receivedItemDataId, presentType, num, comment,
                   receivedTime)
    SOLVANE_PRIMARY_KEY(PresentHistoryDataRecord, presentDataId)
};

struct PresentReceiveDataRecord {
    std::int32_t itemId = 0;
    std::string itemName;
    std::int32_t itemCategory = 0;
    std::uint64_t itemNum = 0;
    bool memberSkillMaxFlag = false;  // a member received with its skill at the top was converted

    SOLVANE_RECORD(PresentReceiveDataRecord, itemId, itemName, itemCategory, itemNum, memberSkillMaxFlag)
};

struct ExpInfo {
    std::int32_t beforeExp = 0;
    std::int32_t beforeBaseExp = 0;
    std::int32_t afterExp = 0;
    std::int32_t afterBaseExp = 0;

    SOLVANE_RECORD(ExpInfo, beforeExp, beforeBaseExp, afterExp, afterBaseExp)
};

struct MemberListDataRecord {
    std::string mode;
    std::int32_t memberId = 0;
    std::string memberName;
    std::int32_t level = 0;  // after the receipt
    ExpInfo expInfo;

    SOLVANE_RECORD(MemberListDataRecord, mode, memberId, memberName, level, expInfo)
};

// What a receipt handed out. Presents the server kept back are in errorId; the receipt is still a
// success.
struct PresentBoxReceiveResult : AppRecordBase {
    std::vector<PresentReceiveDataRecord> result;
    std::vector<MemberListDataRecord> memberList;
    std::vector<std::int64_t> errorId;
    std::vector<std::int64_t> receivedId;
    bool isSendableHeartFollowUser = false;

    SOLVANE_RECORD(PresentBoxReceiveResult, result, memberList, errorId, receivedId,
                   isSendableHeartFollowUser)
};

}  // namespace Brevant::Data::Record::Present
