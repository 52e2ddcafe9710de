#pragma once

#include "platform/ServiceSlot.h"
#include "platform/nativeutil/INativeUtilPlugin.h"
#include "platform/nativeutil/LocalNativeUtilPlugin.h"

namespace Platform {

using NativeUtilPlugin = ServiceSlot<INativeUtilPlugin, LocalNativeUtilPlugin>;

}  // namespace Platform
