#include "network/config/AdjustCallback.h"

#include "foundation/log/Debug.h"

namespace Brevant::Core::Config {

void AdjustCallback::DeferredDeeplinkCallback(const std::string& url) {
    Debug::Log("deeplinkURL:" + url);
}

}  // namespace Brevant::Core::Config
