#include "network/config/EnvironmentDefine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "network/api/DorroConfig.h"
#include "network/api/IDorroConfig.h"
#include "network/config/BrevantGlobalDefine.h"
#include "player/prefs/RedirectCache.h"
#include "player/prefs/SceneLoadingCache.h"
#include "services/calls/global/GlobalService.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Config {
namespace {

struct EnvironmentState {
    std::shared_ptr<IEnvironmentDefine> instance;
    bool isRedirected = false;
};

EnvironmentState& state() {
    return Engine::Session::Current().Get<EnvironmentState>();
}

}  // namespace

const std::shared_ptr<IEnvironmentDefine>& EnvironmentDefine::Instance() {
    return state().instance;
}

void EnvironmentDefine::Bind(std::shared_ptr<IEnvironmentDefine> instance) {
    state().instance = std::move(instance);
}

bool EnvironmentDefine::IsRedirected() {
    return state().isRedirected;
}

bool EnvironmentDefine::Redirect() {
    // The copy that active() hands out keeps the environment alive while its Redirect replaces it.
    bool switched = active()->Redirect();
    state().isRedirected = state().isRedirected || switched;
    if (switched) {
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<DorroConfig>(BrevantGlobalDefine::GetApiUrl()));
    }
    Debug::Log("Redirect:" + GetGameServerDomain());
    return switched;
}

// The stored count only grows, while one redirect already reaches the last environment: more would
// change nothing, and a count damaged on the device must not make the start loop.
void EnvironmentDefine::RestoreHost() {
    if (!Instance()) {
        return;
    }
    std::int32_t stored = App::ClientData::Prefs::RedirectCache::ReadCache().RedirectCount;
    for (std::int32_t redirect = 0; redirect < std::clamp(stored, 0, MaxRedirectCount); ++redirect) {
        Redirect();
    }
}

void EnvironmentDefine::SyncInitialData(std::function<void()> onSuccess, std::function<void()> onError) {
    Data::Service::Global::GlobalService::RequestInitialData(
        [onSuccess, onError](const Data::TypeMap::Global::GetInitialDataRes& answer) {
            const auto& data = answer.getInitialData;
            if (!data || !data->getResourceDomain || !Instance()) {
                Extensions::ActionExtension::SafeCall(onError);
                return;
            }
            Instance()->OnSyncResourceDomain(*data->getResourceDomain);
            // An answer without a loading-art choice leaves the one stored before.
            if (data->getSceneLoading) {
                auto& kvs = Manager::KvsManager::Instance();
                auto loading = kvs.SafeGetDataSync<App::ClientData::Prefs::SceneLoadingCache>();
                loading.Type = data->getSceneLoading->type;
                loading.EndTime = data->getSceneLoading->endTime;
                kvs.SetData(loading);
            }
            Extensions::ActionExtension::SafeCall(onSuccess);
        },
        onError);
}

std::shared_ptr<IEnvironmentDefine> EnvironmentDefine::active() {
    if (!Instance()) {
        throw std::logic_error("no server environment is active");
    }
    return Instance();
}

std::string EnvironmentDefine::GetGameServerDomain() {
    return active()->GetGameServerDomain();
}

std::string EnvironmentDefine::GetBackOfficeDomain() {
    return active()->GetBackOfficeDomain();
}

std::string EnvironmentDefine::GetResourceFileServerDomain() {
    return active()->GetResourceFileServerDomain();
}

std::string EnvironmentDefine::GetResourceFileWebContentsServerDomain() {
    return active()->GetResourceFileWebContentsServerDomain();
}

std::string EnvironmentDefine::GetPaymentAppId() {
    return active()->GetPaymentAppId();
}

std::string EnvironmentDefine::GetPaymentAppSecret() {
    return active()->GetPaymentAppSecret();
}

std::string EnvironmentDefine::GetModerationAppId() {
    return active()->GetModerationAppId();
}

std::string EnvironmentDefine::GetModerationAppSecret() {
    return active()->GetModerationAppSecret();
}

std::string EnvironmentDefine::GetCdnServerDomain() {
    return active()->GetCdnServerDomain();
}

std::string EnvironmentDefine::IsTestUser() {
    return active()->IsTestUser();
}

bool EnvironmentDefine::IsPermitAkamai() {
    return active()->IsPermitAkamai();
}

}  // namespace Brevant::Core::Config
