#include "framework/ApplicationManager.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/contents/FileManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/AtomicFile.h"
#include "engine/loop/Application.h"
#include "engine/scene/Template.h"
#include "foundation/bridges/push/RemotePushManager.h"
#include "framework/StageLinks.h"
#include "framework/base/CoroutineManager.h"
#include "framework/base/UpdateManager.h"
#include "framework/input/TouchManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/SceneTitleController.h"
#include "network/NetworkManager.h"
#include "network/VersionManager.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/wrapper/TitleLinks.h"
#include "puzzle/skills/SkillServices.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/view/PresentationTemplates.h"
#include "scenes/draws/shared/direction/GachaDirectionTemplates.h"
#include "scenes/events/shared/tower/TowerViewTemplate.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/home/UIPopupContactController.h"
#include "scenes/home/shared/MenuLinks.h"
#include "scenes/migration/CodeIssuingController.h"
#include "scenes/migration/MigrationTemplates.h"
#include "scenes/puzzle/modes/ModeConductorImpls.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "scenes/social/managers/SocialManager.h"
#include "scenes/social/managers/UserSearchUrlManager.h"
#include "scenes/tutorial/TutorialManager.h"
#include "storage/kvs/SaveDataManager.h"
#include "storage/records/LocalDBManager.h"
#include "ui/popup/UIPopupWebviewLogic.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Manager {

void ApplicationManager::createGameManager() {
    // No download has begun yet: a temporary file in the content folder is what a download of the
    // last run left when it was cut short, and nothing would ever read or remove it.
    Engine::AtomicFile::RemoveTemporaryFiles(ResourceDownloadManager::LocalAssetPath());
    Engine::SceneObject* root = Engine::SceneObject::Create(RootObjectName);
    root->AddComponent<ApplicationManager>();
    root->MarkPersistent();
}

namespace {

// The buttons lie below the request wrapper: none takes a press while a request or a download is out.
void bindButtonBlock() {
    std::function<bool()>& block = UI::UIButton::IsBlockFunc();
    block = [earlier = std::move(block)] { return (earlier && earlier()) || NetworkManager::IsConnecting(); };
}

// The request wrapper lies below the title it tells of the service's end.
void bindTitle() {
    TitleLinks::Links links;
    links.serviceEndStored = [] { Scene::PageMainSceneTitleController::SetSupportGPSButtonEnabled(); };
    links.showRefundBalance = [] {
        if (Engine::Ref<Scene::SceneTitleController> title = Scene::SceneTitleController::Instance()) {
            title->ShowRefundBalancePopup();
        }
    };
    TitleLinks::Bind(std::move(links));
}

// The menu lies below the contact popup, the transfer code and the own profile it opens.
void bindMenu() {
    UI::MenuLinks::Links links;
    links.openContact = [] { UI::Menu::UIPopupContactController::Open(); };
    links.openMigration = [] { Scenes::Migration::CodeIssuingController::Open(); };
    links.openOwnProfile = [](const UI::MenuLinks::Profile& profile) {
        Scenes::Profile::ProfileSelf::ProfileSelfController::Open(profile);
    };
    links.templates = [] {
        std::vector<std::shared_ptr<Engine::Asset>> set = Scenes::Migration::MigrationTemplates::MenuSet();
        set.push_back(UI::Menu::UIPopupContactController::Template());
        return set;
    };
    UI::MenuLinks::Bind(std::move(links));
}

// The web view popup lies below the game server's address.
void bindWebPages() {
    UI::UIPopupWebviewLogic::BindWebUrl([](std::string_view path) { return Config::BrevantGlobalDefine::GetWebUrl(path); });
}

// A skill definition the client cannot use ends the session, as the master data is then not the
// server's.
void bindSkillNotices() {
    Scenes::Puzzle::SkillServices::Bind({[] { NetworkManager::NotifyLogout(nullptr); }});
}

}  // namespace

void ApplicationManager::Ready(ReadyChain::OnOk onOk, ReadyChain::OnNg onNg) {
    // Looked up when the helper has arrived: the chain holds no root of its own.
    ReadyChain::Run(
        [] {
            if (Engine::Ref<ApplicationManager> root = Instance()) {
                root->IsReady = true;
            }
        },
        std::move(onOk), std::move(onNg));
}

void ApplicationManager::QuitGame() {
    Engine::Application::Quit();
}

void ApplicationManager::init() {
    BaseSingletonComponent::init();
    instantiateSoundRoot();
    bindButtonBlock();
    bindTitle();
    bindMenu();
    bindWebPages();
    // The puzzle stage lies below the sound manager, the master data and the player's records: it reaches
    // them through the links bound here.
    Scenes::Puzzle::StageServices::Bind(StageLinks::Make());
    bindSkillNotices();
    Scenes::Puzzle::ModeConductorImpls::Bind();
    Scenes::Puzzle::PresentationTemplates::RegisterComponents();
    Scenes::Gacha::GachaDirectionTemplates::RegisterComponents();
    Scenes::PreGame::Event::Tower::TowerViewTemplate::RegisterComponents();
    StartRoutine(loadAsset());
    initSQLite();
    Scenes::Social::UserSearchUrlManager::Startup();
    FileManager::Startup();
    TouchManager::Startup();
    Scenes::Social::SNSLinkManager::Startup(GetSceneObject());
    SoundManager::Startup(soundRoot.Get());
    LocalDBManager::Initialize();
    SaveDataManager::Startup();
    // Making the request wrapper binds the compiled-in configuration, which every later step may read.
    NetworkManager::Instance();
    Engine::Ref<RemotePushManager> push = RemotePushManager::Instance();
    NetworkManager::OnLoginComplete().AddListener([push] {
        if (push) {
            push->OnLogin();
        }
    });
    CoroutineManager::Instance();
    UpdateManager::Instance();
    ScreenTransitionManager::Instance();
    ResourceDownloadManager::Instance();
    BGMManager::Instance();
    Scenes::Social::SocialManager::Instance();
    Scenes::Tutorial::TutorialManager::Instance();
    push->Init();
    GetSceneObject()->AddComponent<AssetManager>()->Init();
}

void ApplicationManager::OnStart() {
    VersionManager::Instance().Init();
}

void ApplicationManager::instantiateSoundRoot() {
    if (auto soundTemplate =
            std::dynamic_pointer_cast<Engine::Template>(Engine::Resources::Load(SoundRootTemplatePath))) {
        soundRoot = soundTemplate->Instantiate();
    }
}

Engine::Routine ApplicationManager::loadAsset() {
    Engine::Transform* root = GetTransform();
    for (const char* path : CommonParts) {
        // Named once: the wait for the part's set asks every frame.
        const std::string name(path);
        std::shared_ptr<Engine::Template> part;
        while (!part) {
            part = PellamMC::MCSceneAssets::Load<Engine::Template>(name);
            co_yield nullptr;
        }
        part->Instantiate(root);
    }
    if (Engine::Ref<UI::LoadingSign> sign = UI::LoadingSign::Instance()) {
        sign->Init();
    }
}

void ApplicationManager::initSQLite() {
    // The library is loaded before the first database opens; the number itself is not needed.
    static_cast<void>(sqlite3_libversion_number());
}

}  // namespace Brevant::Core::Manager
