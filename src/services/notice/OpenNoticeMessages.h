#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Notice {

// One picture notice of the home screen's start.
struct GetPopupNotice {
    std::int32_t noticeId = 0;
    std::string assetBundleName;  // the picture in the downloadable content
    std::int32_t priority = 0;    // higher first

    SOLVANE_RECORD(GetPopupNotice, noticeId, assetBundleName, priority)
};

struct GetOpenNoticeReq {
    SOLVANE_RECORD(GetOpenNoticeReq)
};

struct GetOpenNoticeRes : AppResBase {
    std::vector<GetPopupNotice> getPopupNotice;

    SOLVANE_RECORD(GetOpenNoticeRes, getPopupNotice)
};

}  // namespace Brevant::Data::TypeMap::Notice
