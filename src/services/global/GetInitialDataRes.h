#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"

namespace Brevant::Data::TypeMap::Global {

// The payloads sit outside the answer: an optional of a class nested in one not yet complete cannot be
// filled, as the nested class's member defaults are not usable there yet.
struct InitialDataResourceDomain : AppResPackage {
    std::string domainName;       // the resource server's domain
    bool isPermitAkamai = false;  // content downloads carry the content network's short-lived tokens

    SOLVANE_RECORD(InitialDataResourceDomain, domainName, isPermitAkamai)
};

struct InitialDataSceneLoad : AppResPackage {
    Solvane::DateTime endTime;
    std::int32_t type = 0;  // the loading-art kind

    SOLVANE_RECORD(InitialDataSceneLoad, endTime, type)
};

struct InitialData : AppResPackage {
    std::optional<InitialDataResourceDomain> getResourceDomain;
    std::optional<InitialDataSceneLoad> getSceneLoading;

    SOLVANE_RECORD(InitialData, getResourceDomain, getSceneLoading)
};

// What the client learns first at each start: where the resources are served from, and which loading
// art to show until when.
struct GetInitialDataRes : AppResBase {
    using Response = InitialDataResourceDomain;
    using SceneLoadData = InitialDataSceneLoad;
    using InitialData = Global::InitialData;

    std::optional<InitialData> getInitialData;

    SOLVANE_RECORD(GetInitialDataRes, getInitialData)
};

}  // namespace Brevant::Data::TypeMap::Global
