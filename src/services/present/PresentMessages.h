#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"
#include "services/present/PresentRecords.h"

namespace Brevant::Data::TypeMap::Present {

// Which presents a list shows: all, hearts and the like, or cards and the like.
enum class PresentSort : std::int32_t { All = 0, HeartOther = 1, CardOther = 2 };
// In what order: newest, oldest, or nearest limit first.
enum class PresentSort2 : std::int32_t { GetNew = 0, GetOld = 1, GetLimit = 2 };

// A page of the box, by filter and order.
struct PresentBoxDataReq {
    std::int32_t filterType = 0;
    std::int32_t sortType = 0;

    PresentBoxDataReq() = default;
    PresentBoxDataReq(PresentSort filter, PresentSort2 sort)
        : filterType(static_cast<std::int32_t>(filter)), sortType(static_cast<std::int32_t>(sort)) {}

    SOLVANE_RECORD(PresentBoxDataReq, filterType, sortType)
};

struct PresentBoxDataRes : AppResBase {
    struct Parameter : AppResPackage {
        std::vector<Record::Present::PresentDataRecord> receipt;
        std::int32_t recieptAllCount = 0;  // the presents of the whole box, over every page

        SOLVANE_RECORD(Parameter, receipt, recieptAllCount)
    };

    Parameter getPresentData;

    SOLVANE_RECORD(PresentBoxDataRes, getPresentData)
};

// The history is asked for as the box is.
struct PresentBoxHistoryDataReq : PresentBoxDataReq {
    using PresentBoxDataReq::PresentBoxDataReq;
};

struct PresentBoxHistoryDataRes : AppResBase {
    struct Parameter : AppResPackage {
        std::vector<Record::Present::PresentHistoryDataRecord> history;

        SOLVANE_RECORD(Parameter, history)
    };

    Parameter getPresentHistoryData;

    SOLVANE_RECORD(PresentBoxHistoryDataRes, getPresentHistoryData)
};

// Card presents (types 101 and 102) go in the second list, the caller splits them.
struct PresentBoxReceiveDataReq : AppReqWithExecTime {
    std::vector<std::int64_t> presentDataIdList;
    std::vector<std::int64_t> presentCardDataIdList;

    SOLVANE_RECORD_DERIVED(PresentBoxReceiveDataReq, AppReqWithExecTime, presentDataIdList,
                           presentCardDataIdList)
};

struct PresentBoxReceiveDataRes : AppResBase {
    Record::Present::PresentBoxReceiveResult receivePresentData;

    SOLVANE_RECORD(PresentBoxReceiveDataRes, receivePresentData)
};

}  // namespace Brevant::Data::TypeMap::Present
