#pragma once

#include <cstdint>
#include <vector>

namespace Brevant::App::ClientData {

// The serial-code campaign the last visit's answer told of; the menu shows its entry while one runs
// and the popup takes the first type.
struct CampaignInfo {
    bool isHoldingSerialCode = false;
    std::vector<std::int32_t> serialCodeTypeList;
};

}  // namespace Brevant::App::ClientData
