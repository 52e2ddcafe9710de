#pragma once

#include "platform/ServiceSlot.h"
#include "platform/camera/IDeviceCamera.h"
#include "platform/camera/LocalDeviceCamera.h"

namespace Platform {

using DeviceCamera = ServiceSlot<IDeviceCamera, LocalDeviceCamera>;

}  // namespace Platform
