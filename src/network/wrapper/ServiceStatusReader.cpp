/*
 * Turns a status document into a stored service-end flag and an answer on whether the login may
 * continue. The flag is written in both outcomes, while the texts and the account check matter
 * only once the service has ended.
 */
#include "network/wrapper/ServiceStatusReader.h"

#include "framework/ApplicationManager.h"
#include "network/wrapper/TitleLinks.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {
namespace {

using App::ClientData::UserDataCacher;
using App::ClientData::Prefs::AppliStatusCache;

// Without an application object the flag still reaches the device. The title is told last, so that
// it finds the new state already stored.
void storeServiceEnd(bool ended) {
    if (Engine::Ref<ApplicationManager> application = ApplicationManager::Instance()) {
        application->IsAppliStatusEnd = ended;
    }
    AppliStatusCache status;
    status.isAppliStatusEnd = ended;
    KvsManager::Instance().SetData(status);
    TitleLinks::ServiceEndStored();
}

}  // namespace

bool ServiceStatusReader::Apply(const Data::TypeMap::MaintenanceRes& res) {
    // Any status but the end value counts as running and clears an end stored earlier.
    if (res.tumbleonStatus != Data::TypeMap::MaintenanceRes::TumbleonStatusEnd) {
        storeServiceEnd(false);
        return true;
    }
    storeServiceEnd(true);
    if (Engine::Ref<ApplicationManager> application = ApplicationManager::Instance()) {
        application->AppliStatusEndText1 = res.tumbleonText1;
        application->AppliStatusEndText2 = res.tumbleonText2;
        application->AppliStatusEndEndDate = res.tumbleonEt;
    }
    const UserDataCacher::UserCache cached = UserDataCacher::GetCachedUserData();
    // A cached record whose UserID is 0 counts as having no account, just like an empty cache.
    if (!cached.IsEmpty() && cached.UserID != 0) {
        return true;
    }
    TitleLinks::ShowRefundBalance();
    return false;
}

}  // namespace Brevant::Core::Manager
