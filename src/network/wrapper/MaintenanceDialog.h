#pragma once

#include <string>

#include "network/wrapper/MaintenanceRes.h"

namespace Brevant::Core::Manager {

// The notice of a maintenance window that stops the login: when it runs, until when, and why. Closing
// it logs out and shows the title scene.
class MaintenanceDialog {
public:
    // A window without an end is "未定"; each typed backslash-n of the detail is a line break.
    static std::string Text(const Data::TypeMap::MaintenanceRes::ServerState& maintenance);
    static void Open(const Data::TypeMap::MaintenanceRes::ServerState& maintenance);
};

}  // namespace Brevant::Core::Manager
