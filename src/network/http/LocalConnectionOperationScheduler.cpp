#include "network/http/LocalConnectionOperationScheduler.h"

#include "foundation/locator/DefaultContainer.h"
#include "network/http/IConnectionConfig.h"

namespace Solvane::Http {

LocalConnectionOperationScheduler::LocalConnectionOperationScheduler() {
    maxConcurrent = Common::DefaultContainer::Resolve<IConnectionConfig>()->GetMaxConcurrentLocalConnection();
}

}  // namespace Solvane::Http
