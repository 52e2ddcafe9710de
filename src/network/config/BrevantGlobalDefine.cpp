#include "network/config/BrevantGlobalDefine.h"

#include <memory>

#include "assets/contents/IResourceDownloadHost.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "foundation/bridges/analytics/SolvaneGa.h"
#include "foundation/bridges/crashreport/SolvaneHockeyApp.h"
#include "foundation/bridges/push/SolvanePushwoosh.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/config/LocalizeConfigBrevantJp.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/config/SolvaneSocialDefaultConfig.h"
#include "foundation/data/JsonUtilityEx.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/locator/StaticSetUp.h"
#include "network/NetworkManager.h"
#include "network/account/FennisoftIdDefaultConfig.h"
#include "network/api/APISigning.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/api/DorroAPIEventManager.h"
#include "network/api/DorroConfig.h"
#include "network/api/DorroMsgPackAPIFactory.h"
#include "network/config/AdjustCallback.h"
#include "network/config/AdjustConfig.h"
#include "network/config/BrevantConnectionConfig.h"
#include "network/config/BridgeSources.h"
#include "network/config/CdnConfig.h"
#include "network/config/CrashReportConfig.h"
#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineJudge.h"
#include "network/config/EnvironmentDefineProd.h"
#include "network/config/FileManagerConfig.h"
#include "network/config/GaConfig.h"
#include "network/config/LoginConfig.h"
#include "network/config/LoginCryptoConfig.h"
#include "network/config/PushwooshConfig.h"
#include "network/config/SNSConfig.h"
#include "network/config/TwitterOAuthConfigProd.h"
#include "network/wire/MsgPackConfig.h"
#include "network/wrapper/DownloadErrorHandler.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "network/wrapper/MasterDataHost.h"
#include "network/wrapper/NetworkErrorHandle.h"
#include "network/wrapper/ResourceDownloadHost.h"
#include "scenes/social/twitter/TwitterAPI.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Config {
namespace {

using Manager::NetworkManager;
using Solvane::Common::DefaultContainer;
using Solvane::Http::DorroAPIEventManager;

// What the set-up made and keeps for the run. The API calls reach the event manager only through the
// factory's handlers, which hold it weakly: a call parked in the error queue must not keep it, and with
// it the queue, alive in a cycle.
struct SetUpState {
    bool initialized = false;
    std::shared_ptr<DorroAPIEventManager> events;
};

SetUpState& setUpState() {
    return Engine::Session::Current().Get<SetUpState>();
}

template <class Interface, class Config, class... Args>
void bind(Args&&... args) {
    DefaultContainer::Bind<Interface>(std::make_shared<Config>(std::forward<Args>(args)...));
}

// The request wrapper lies below this set-up and runs it when it is first made in a session.
[[maybe_unused]] const bool wrapperSetUpRegistered =
    (Manager::NetworkLinks::RegisteredSetUp() = &BrevantGlobalDefine::Initilize, true);

}  // namespace

std::string BrevantGlobalDefine::GetApiUrl() {
    return ApiUrlScheme + GetGameServerDomain();
}

std::string BrevantGlobalDefine::GetApiUrl(std::string_view path) {
    return GetApiUrl() + std::string(path);
}

std::string BrevantGlobalDefine::GetWebUrl(std::string_view path) {
    return WebUrlScheme + GetGameServerDomain() + std::string(path);
}

std::string BrevantGlobalDefine::GetResourceUrl(ResourceType type) {
    const std::string folder = type == ResourceType::Sound ? "Sound" : platform;
    return EnvironmentDefine::GetResourceFileServerDomain() + "/" + folder + "/";
}

std::string BrevantGlobalDefine::GetGameServerDomain() {
    return EnvironmentDefine::GetGameServerDomain();
}

std::string BrevantGlobalDefine::GetStoreURL() {
    return Engine::Settings::Get(std::string_view(platform) == "Android" ? "store.google_play_url"
                                                                         : "store.apple_store_url");
}

void BrevantGlobalDefine::Initilize() {
    staticSetUp();
    if (setUpState().initialized) {
        return;
    }
    setUpState().initialized = true;
    SolvaneGa::Instance()->Create();
    Solvane::CrashReport::SolvaneHockeyApp::Create();
}

bool BrevantGlobalDefine::IsDebugBuild() {
    return Engine::Application::IsDebugBuild();
}

bool BrevantGlobalDefine::hasBeenInitialized() {
    return setUpState().initialized;
}

// The environment comes first, and a restored redirect with it, so that every address bound below is
// the one of the active game server.
void BrevantGlobalDefine::staticSetUp() {
    Solvane::Common::StaticSetUp<BrevantGlobalDefine>::Ensure([] {
        Engine::Input::SetMultiTouchEnabled(false);
        EnvironmentDefine::Bind(std::make_shared<EnvironmentDefineProd>());
        EnvironmentDefine::RestoreHost();
        bindConfigurations();
        startServices();
        initAPI();
    });
}

void BrevantGlobalDefine::bindConfigurations() {
    bind<Solvane::GameLib::Login::IGameLibLoginConfig, LoginConfig>();
    bind<Solvane::Http::IMsgPackConfig, MsgPackConfig>();
    bind<Solvane::Crypto::ICryptoConfig, LoginCryptoConfig>();
    bind<Solvane::GameLib::Login::IFennisoftIdConfig, Solvane::GameLib::Login::FennisoftIdDefaultConfig>();
    bind<Solvane::Http::IConnectionConfig, BrevantConnectionConfig>();
    bind<Solvane::Http::IDorroConfig, DorroConfig>(GetApiUrl());
    bind<Solvane::FileManager::IFileManagerConfig, FileManagerConfig>();
    bind<Solvane::SQLite::ISQLiteConfig, Solvane::SQLite::SQLiteConfigDefault>();
    Extensions::JsonUtilityEx::SetMalformedTextNotice(
        [](const std::string& message) { UI::UIDialogOk::Open(message, [] {}); });
}

// Each service resolves its configuration when it starts, so it starts right after that is bound.
void BrevantGlobalDefine::startServices() {
    BridgeSources::Connect();
    bind<IGaConfig, GaConfig>();
    SolvaneGa::Instance()->Create();
    bind<Solvane::CrashReport::ICrashReportConfig, CrashReportConfig>();
    Solvane::CrashReport::SolvaneHockeyApp::Create();
    bind<Solvane::SNS::ISNSConfig, SNSConfig>();
    bind<Solvane::SolvanePushwoosh::IPushwooshConfig, PushwooshConfig>();
    Solvane::SolvanePushwoosh::SolvanePushwoosh::Register();
    bind<Solvane::Social::ISolvaneSocialConfig, Solvane::Social::SolvaneSocialDefaultConfig>();
    Solvane::Social::SolvaneSocial::Create();
    bind<Solvane::Akamai::ISTTokenConfig, CdnConfig>();
    bind<Solvane::Localize::ILocalizeConfig, Localizer::LocalizeConfigBrevantJp>(
        &Core::Manager::ResourceDownloadManager::LocalAssetPath);
    bind<Core::Manager::IResourceDownloadHost, Core::Manager::ResourceDownloadHost>();
    bind<Core::Manager::IMasterDataHost, Core::Manager::MasterDataHost>();
    bind<ITwitterOAuthConfig, TwitterOAuthConfigProd>();
    Social::SNS::Twitter::API::SetOAuthConsumerSource([] {
        const auto config = DefaultContainer::Resolve<ITwitterOAuthConfig>();
        return Social::SNS::Twitter::API::OAuthConsumer{config->ApiKey(), config->ApiSecret(), config->CallbackUrl()};
    });
    bind<Solvane::Adjust::ISolvaneAdjustConfig, AdjustConfig>();
    bind<Solvane::Adjust::ISolvaneAdjustCallback, AdjustCallback>();
}

void BrevantGlobalDefine::initAPI() {
    auto factory = std::make_shared<Solvane::Http::DorroMsgPackAPIFactory>();
    factory->DefaultFinishHandler = &NetworkManager::Handle;

    auto events = std::make_shared<DorroAPIEventManager>();
    auto errorHandle = std::make_shared<Manager::NetworkErrorHandle>();
    errorHandle->DisplayConnecting = &NetworkManager::SetConnectingStatus;
    errorHandle->OnError = [](const std::optional<Solvane::Http::DorroResError>& error) {
        NetworkManager::SetLastError(error);
    };
    events->EventListener = errorHandle;
    events->ErrorQueue = Solvane::Http::DorroAPIErrorQueue::Instance();
    setUpState().events = events;

    std::weak_ptr<DorroAPIEventManager> manager = events;
    factory->DefaultLogicalErrorHandler = [manager](const auto& api, const auto& next) {
        if (auto alive = manager.lock()) {
            alive->LogicalErrorHandler(api, next);
        }
    };
    factory->DefaultErrorHandler = [manager](const auto& api, const auto& exception) {
        if (auto alive = manager.lock()) {
            alive->ErrorHandler(api, exception);
        }
    };
    factory->DefaultCancelHandler = [manager](const auto& api) {
        if (auto alive = manager.lock()) {
            alive->CancelHandler(api);
        }
    };
    factory->DefaultSignHandler = &Solvane::GameLib::APISigning::Sign;
    DefaultContainer::Bind<Solvane::Http::IDorroAPIFactory>(factory);

    auto downloadErrors = std::make_shared<Manager::DownloadErrorHandler>();
    downloadErrors->DisplayConnecting = [](bool display) { NetworkManager::SetDownloadingStatus(display); };
    DefaultContainer::Bind<Http::IDownloadErrorHandler>(downloadErrors);
    bind<GameLib::IGameLibErrorHandler, GameLib::GameLibErrorHandler>();
    Debug::LogWarning("initAPI");
}

bool BrevantGlobalDefine::HasProductionOrJudgeSettings() {
    const auto& active = EnvironmentDefine::Instance();
    return std::dynamic_pointer_cast<EnvironmentDefineProd>(active) != nullptr ||
           std::dynamic_pointer_cast<EnvironmentDefineJudge>(active) != nullptr;
}

}  // namespace Brevant::Core::Config
