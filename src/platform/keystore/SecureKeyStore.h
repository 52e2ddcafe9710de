#pragma once

#include "platform/ServiceSlot.h"
#include "platform/keystore/ISecureKeyStore.h"
#include "platform/keystore/LocalSecureKeyStore.h"

namespace Platform {

using SecureKeyStore = ServiceSlot<ISecureKeyStore, LocalSecureKeyStore>;

}  // namespace Platform
