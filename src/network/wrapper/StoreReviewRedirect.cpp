#include "network/wrapper/StoreReviewRedirect.h"

#include "network/VersionManager.h"
#include "network/config/EnvironmentDefine.h"
#include "player/UserDataCacher.h"

namespace Brevant::Core::Manager {

bool StoreReviewRedirect::Redirect(const Data::TypeMap::MaintenanceRes& res) {
    // The environment switch comes last: it happens only when the other two hold.
    return App::ClientData::UserDataCacher::GetCachedUserData().IsEmpty() &&
           VersionManager::Instance().IsRedirectVersion(res.clientVersion) &&
           Config::EnvironmentDefine::Redirect();
}

}  // namespace Brevant::Core::Manager
