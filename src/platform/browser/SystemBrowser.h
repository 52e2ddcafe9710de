#pragma once

#include "platform/ServiceSlot.h"
#include "platform/browser/ISystemBrowser.h"
#include "platform/browser/LocalSystemBrowser.h"

namespace Platform {

using SystemBrowser = ServiceSlot<ISystemBrowser, LocalSystemBrowser>;

}  // namespace Platform
