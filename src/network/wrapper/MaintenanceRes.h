#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap {

// The game server's status document "/web/maintenance", read from its JSON: the maintenance window, the
// latest client version, the terms version, the store pages and the service status. Keys the document
// leaves out keep their defaults.
struct MaintenanceRes {
    static constexpr std::int32_t TumbleonStatusEnd = 2;

    struct ServerState {
        std::string startTime;
        std::string endTime;
        std::string detail;

        SOLVANE_RECORD(ServerState, startTime, endTime, detail)
    };

    struct AppUrls {
        std::string iTunesApps;
        std::string GoogleApps;

        SOLVANE_RECORD(AppUrls, iTunesApps, GoogleApps)
    };

    // A text that is not a JSON object, a key of the wrong type or a number too large for its field is
    // std::invalid_argument.
    static MaintenanceRes FromJson(std::string_view json);

    // A window with a start and a detail; an empty one is no maintenance.
    bool IsMaintenance() const;

    std::optional<ServerState> maintenance;
    std::string clientVersion;
    std::string clientVersionMinimum;
    std::string userPolicyVersion;
    std::optional<AppUrls> appsUrl;
    std::int32_t tumbleonStatus = 0;
    std::string tumbleonSt;
    std::string tumbleonEt;
    std::string tumbleonText1;
    std::string tumbleonText2;
    std::string tumbleonDescription;

    SOLVANE_RECORD(MaintenanceRes, maintenance, clientVersion, clientVersionMinimum, userPolicyVersion,
                   appsUrl, tumbleonStatus, tumbleonSt, tumbleonEt, tumbleonText1, tumbleonText2,
                   tumbleonDescription)
};

}  // namespace Brevant::Data::TypeMap
