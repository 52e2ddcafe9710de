#include "network/wrapper/ServiceStatusReader.h"

#include "framework/ApplicationManager.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/SceneTitleController.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {
namespace {

using App::ClientData::UserDataCacher;
using App::ClientData::Prefs::AppliStatusCache;

void storeServiceEnd(bool ended) {
    if (Engine::Ref<ApplicationManager> application = ApplicationManager::Instance()) {
        application->IsAppliStatusEnd = ended;
    }
    AppliStatusCache status;
    status.isAppliStatusEnd = ended;
    KvsManager::Instance().SetData(status);
    Scene::PageMainSceneTitleController::SetSupportGPSButtonEnabled();
}

}  // namespace

bool ServiceStatusReader::Apply(const Data::TypeMap::MaintenanceRes& res) {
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
    if (!cached.IsEmpty() && cached.UserID != 0) {
        return true;
    }
    if (Engine::Ref<Scene::SceneTitleController> title = Scene::SceneTitleController::Instance()) {
        title->ShowRefundBalancePopup();
    }
    return false;
}

}  // namespace Brevant::Core::Manager
