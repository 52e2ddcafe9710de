#pragma once

#include "platform/ServiceSlot.h"
#include "platform/share/IShareSheet.h"
#include "platform/share/LocalShareSheet.h"

namespace Platform {

using ShareSheet = ServiceSlot<IShareSheet, LocalShareSheet>;

}  // namespace Platform
