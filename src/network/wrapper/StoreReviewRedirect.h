#pragma once

#include "network/wrapper/MaintenanceRes.h"

namespace Brevant::Core::Manager {

// A build under store review is newer than the client version the production server announces; such a
// build, on a device that has never logged in, belongs on the store-review server.
class StoreReviewRedirect {
public:
    // Switches the server environment when the status document calls for it, and answers whether it did.
    static bool Redirect(const Data::TypeMap::MaintenanceRes& res);
};

}  // namespace Brevant::Core::Manager
