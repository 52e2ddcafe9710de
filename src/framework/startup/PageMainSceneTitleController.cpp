/*
 * Drives the title page's buttons and decides from the stored service status which of them show.
 * The live view and the last decision sit in session state, so the static methods work without a
 * controller at hand; OnStart puts the view there and applies the status. The menu, sign-in and
 * shortcut buttons do nothing while a login runs. Both shortcuts share one path: expand the
 * tables, close the curtain, load the scene.
 */
#include "framework/startup/PageMainSceneTitleController.h"

#include <typeindex>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/SceneManager.h"
#include "foundation/log/Debug.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/TopMenuController.h"
#include "network/NetworkManager.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/social/managers/SocialManager.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasters.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Core::Scene {
namespace {

using Scenes::Social::SocialManager;

// The live title page's view and the last choice for its support buttons.
struct TitlePageState {
    Engine::Ref<PageMainSceneTitleView> view;
    bool supportButtonsEnabled = true;
};

// The state belongs to the current engine session and not to a controller, which lets the static
// methods reach it.
TitlePageState& titlePage() {
    return Engine::Session::Current().Get<TitlePageState>();
}

constexpr int kServiceEnded = 2;

// The tables the shortcut scenes read without a login.
std::vector<std::type_index> offlineSceneTables() {
    using namespace Data::TypeMap::MasterData;
    return {typeid(MemberMstTable),           typeid(CardMstTable),
            typeid(CardPersonalMstTable),     typeid(CardCategoryMstTable),
            typeid(CardRarityMstTable),       typeid(CardExperienceMstTable),
            typeid(CardSpecialSkillMstTable), typeid(CardPassiveSkillMstTable)};
}

}  // namespace

void PageMainSceneTitleController::SetSupportGPSButtonEnabled() {
    const auto status =
        Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>();
    if (status.isAppliStatusEnd) {
        SocialManager::SignOut();
    }
    // The choice is stored before the view is tested, so it holds even with no live title page,
    // and IsSupportGPSButtonEnabled answers by it.
    titlePage().supportButtonsEnabled = !status.isAppliStatusEnd;
    if (Engine::Ref<PageMainSceneTitleView> view = titlePage().view) {
        view->SetSupportButtons(titlePage().supportButtonsEnabled);
    }
}

bool PageMainSceneTitleController::IsSupportGPSButtonEnabled() {
    return titlePage().supportButtonsEnabled;
}

void PageMainSceneTitleController::OnStart() {
    // The view must be stored before the next call, which reaches it only through the shared
    // state.
    titlePage().view = pageView;
    SetSupportGPSButtonEnabled();
    if (pageView) {
        pageView->ShowSignedIn(SocialManager::IsSignedIn());
    }
    // Releases the shortcut lock, so a page that starts again accepts taps again.
    isOfflineSceneButtonClick = false;
}

void PageMainSceneTitleController::PlayTopAnim() {
    if (pageView) {
        pageView->PlayTopAnim();
    }
}

void PageMainSceneTitleController::SetActiveCollabo(bool isOrbetta, bool isSelvarra) {
    if (pageView) {
        pageView->SetActiveCollabo(isOrbetta, isSelvarra);
    }
}

bool PageMainSceneTitleController::loginRunning() const {
    // With no scene controller attached this counts as no login running, and the buttons stay
    // usable.
    return controller && controller->IsLogin();
}

void PageMainSceneTitleController::OnStartButton() {
    End();
}

void PageMainSceneTitleController::OnMenuButton() {
    if (loginRunning()) {
        return;
    }
    // The menu stays shut only when the answer reports an ended service. An answer without a body
    // opens it, and so does the second callback, whatever server state it brings.
    Manager::NetworkManager::RequestMaintenance(
        [](const std::optional<Data::TypeMap::MaintenanceRes>& res) {
            if (!res || res->tumbleonStatus != kServiceEnded) {
                TopMenuController::Open();
            }
        },
        [](const Data::TypeMap::MaintenanceRes::ServerState&) { TopMenuController::Open(); });
}

void PageMainSceneTitleController::OnCameraButton() {
    if (!loginRunning()) {
        goOfflineScene(CameraScene);
    }
}

void PageMainSceneTitleController::OnCollectionButton() {
    // Leaving the title under a running login would let the login's end land on another scene.
    if (!loginRunning()) {
        goOfflineScene(CollectionScene);
    }
}

void PageMainSceneTitleController::OnGPSButton() {
    if (loginRunning()) {
        return;
    }
    // When sign-in is not enabled, a tap signs out instead and the picture changes at once,
    // without waiting for a callback.
    if (!SocialManager::EnableSignIn()) {
        SocialManager::SignOut();
        if (pageView) {
            pageView->ShowSignedIn(false);
        }
        return;
    }
    // Serves both outcomes of the sign-in, which may finish after the page has gone; hence the
    // test of the reference.
    auto show = [self = Engine::Ref<PageMainSceneTitleController>(this)](bool signedIn) {
        if (self && self->pageView) {
            self->pageView->ShowSignedIn(signedIn);
        }
    };
    SocialManager::SignIn([show] { show(true); }, [show] { show(false); });
}

void PageMainSceneTitleController::onBackKey() {
    // Keeps repeated back keys from stacking quit dialogs; the flag drops when the dialog's
    // callback runs.
    if (isQuitting) {
        return;
    }
    isQuitting = true;
    displayGameQuitDialog([self = Engine::Ref<PageMainSceneTitleController>(this)] {
        if (self) {
            self->isQuitting = false;
        }
    });
}

void PageMainSceneTitleController::goOfflineScene(const std::string& sceneName) {
    // The lock is taken before the asynchronous expansion, so further taps on either shortcut do
    // nothing until the page starts again or the scene turns out to be unregistered.
    if (isOfflineSceneButtonClick) {
        return;
    }
    isOfflineSceneButtonClick = true;
    // The flag the expansion reports is ignored: the curtain closes and the scene is tried either
    // way. Loading waits for the curtain's callback, so the change of scene happens behind it.
    Manager::MasterDBManager::Instance().ExpandTablesByKey(
        offlineSceneTables(), [self = Engine::Ref<PageMainSceneTitleController>(this), sceneName](bool) {
            UI::SceneChange::SetEnable(true, [self, sceneName] {
                if (self) {
                    self->onOfflineSceneClosed(sceneName);
                }
            });
        });
}

void PageMainSceneTitleController::onOfflineSceneClosed(const std::string& sceneName) {
    if (Engine::SceneManager::IsRegistered(sceneName)) {
        // The lock stays set on this path, so no second shortcut can start while the scene loads.
        Engine::SceneManager::LoadSceneAsync(sceneName);
        return;
    }
    // A scene the build lacks would leave the title under a closed curtain that takes no taps.
    Debug::LogError("SceneTitle: no scene " + sceneName);
    // The lock is released from the curtain's callback and not before, so a new shortcut cannot
    // start while the curtain is still opening.
    UI::SceneChange::SetEnable(false, [self = Engine::Ref<PageMainSceneTitleController>(this)] {
        if (self) {
            self->isOfflineSceneButtonClick = false;
        }
    });
}

}  // namespace Brevant::Core::Scene
