#pragma once

#include "platform/ServiceSlot.h"
#include "platform/permission/IRuntimePermission.h"
#include "platform/permission/LocalRuntimePermission.h"

namespace Platform {

using RuntimePermission = ServiceSlot<IRuntimePermission, LocalRuntimePermission>;

}  // namespace Platform
