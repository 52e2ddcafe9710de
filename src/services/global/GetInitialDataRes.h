#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"

namespace Brevant::Data::TypeMap::Global {

// What the client learns first at each start: where the resources are served from, and which loading
// art to show until when.
struct GetInitialDataRes : AppResBase {
    struct Response : AppResPackage {
        std::string domainName;       // the resource server's domain
        bool isPermitAkamai = false;  // content downloads carry the content network's short-lived tokens

        SOLVANE_RECORD(Response, domainName, isPermitAkamai)
    };

    struct SceneLoadData : AppResPackage {
        Solvane::DateTime endTime;
        std::int32_t type = 0;  // the loading-art kind

        SOLVANE_RECORD(SceneLoadData, endTime, type)
    };

    struct InitialData : AppResPackage {
        std::optional<Response> getResourceDomain;
        std::optional<SceneLoadData> getSceneLoading;

        SOLVANE_RECORD(InitialData, getResourceDomain, getSceneLoading)
    };

    std::optional<InitialData> getInitialData;

    SOLVANE_RECORD(GetInitialDataRes, getInitialData)
};

}  // namespace Brevant::Data::TypeMap::Global
