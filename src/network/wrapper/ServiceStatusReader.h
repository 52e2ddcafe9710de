#pragma once

#include "network/wrapper/MaintenanceRes.h"

namespace Brevant::Core::Manager {

// Takes the service status of a status document into the application and the device: whether the
// service has ended, and the end-of-service texts. A player without an account on the server can do
// nothing after the end but read the service-end notice, so the login stops there.
class ServiceStatusReader {
public:
    // Answers whether the login may go on.
    static bool Apply(const Data::TypeMap::MaintenanceRes& res);
};

}  // namespace Brevant::Core::Manager
