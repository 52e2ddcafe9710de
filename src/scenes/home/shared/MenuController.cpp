/*
 * Opens the main menu in a popup frame and answers its entries. Open instantiates the template,
 * sets up the view and gives the frame a close action that leads to afterClose. Most entries act
 * at once, but those that leave the scene through the frame first set a flag, then close it, and
 * afterClose turns the flags into a scene switch. Beside this, the pause listener and OnUpdate
 * work together to notice a game service sign-in that is lost after the app returns.
 */
#include "scenes/home/shared/MenuController.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/Template.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/browser/SystemBrowser.h"
#include "player/DataManager.h"
#include "scenes/home/shared/MenuLinks.h"
#include "scenes/home/shared/MenuLogic.h"
#include "scenes/home/shared/OptionController.h"
#include "scenes/social/managers/SocialManager.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::UI {

namespace {
namespace MenuState {

struct Openings {
    int count = 0;
};

// The count lives in the current session rather than in a menu, so it outlasts each menu that is
// closed.
Openings& openings() {
    return Engine::Session::Current().Get<Openings>();
}

}  // namespace MenuState

using Transitions = Core::Manager::ScreenTransitionManager;
using Social = Scenes::Social::SocialManager;

constexpr const char* MigrationKey = "Migration_0008";

}  // namespace

MenuController* MenuController::Open() {
    // Counted before anything can fail, so failed openings are included.
    ++MenuState::openings().count;
    auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents) {
        Debug::LogWarning(std::string("Menu: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<MenuController>();
    if (!controller) {
        Debug::LogWarning(std::string("Menu: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    // Set before the frame opens, so the serial-code entry and the sign-in mark are right when the
    // menu appears.
    if (controller->view) {
        controller->view->SetSerialCodeShown(
            MenuLogic::ShowsSerialCode(Core::Manager::DataManager::Instance().CampaignInfo.isHoldingSerialCode));
        controller->view->SetGPSButtonImage(Social::IsSignedIn());
    }
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = copy;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    // The action holds a Ref and tests it, because the frame may run it when the controller is
    // already gone.
    data.actionClose = [self = Engine::Ref<MenuController>(controller)] {
        if (self) {
            self->afterClose();
        }
    };
    if (!UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait)) {
        Debug::LogWarning(std::string("Menu: no frame for ") + PrefabPath);
        // The frame did not take the contents, so they are still owned here.
        Engine::Destroy(copy);
        return nullptr;
    }
    return controller;
}

int MenuController::OpenCount() {
    return MenuState::openings().count;
}

void MenuController::OnProfileClick() {
    using Answer = Data::TypeMap::Profile::ProfileGetProfileDataRes;
    // Neither callback touches this controller, so the answer may arrive after the menu has
    // closed. An answer without content opens nothing.
    Data::Service::Profile::ProfileService::RequestProfile(
        Solvane::Http::DorroUserInfo::UserId(),
        [](const std::optional<Answer>& answer) {
            if (answer) {
                MenuLinks::OpenOwnProfile(answer->getProfile);
            }
        },
        [](const auto&, const std::optional<Answer>&) { Debug::LogError("Menu: the own profile failed"); });
}

void MenuController::OnMissionClick() {
    if (Social::IsSignedIn()) {
        Solvane::Social::SolvaneSocial::ShowAchievements();
        return;
    }
    if (!Social::EnableSignIn()) {
        return;
    }
    Engine::Ref<MenuController> self(this);
    Social::SignIn(
        [self] {
            // Only the mark needs the menu; the achievements are shown even if the menu was closed
            // during the sign-in.
            if (self && self->view) {
                self->view->SetGPSButtonImage(true);
            }
            Solvane::Social::SolvaneSocial::ShowAchievements();
        },
        [self] {
            if (self && self->view) {
                self->view->SetGPSButtonImage(false);
            }
        });
}

void MenuController::OnOptionClick() {
    // GetAlertSetting raises this flag before its request starts, so a second tap while the answer
    // is pending does not start another.
    if (OptionController::IsProcessing()) {
        return;
    }
    OptionController::GetAlertSetting([] { OptionController::Open(); },
                                      [] { OptionController::ShowAlertFailure(); });
}

void MenuController::OnHelpClick() {
    UIPopupWebviewController::OpenHelp();
}

void MenuController::OnContactClick() {
    MenuLinks::OpenContact();
}

void MenuController::OnMigrationClick() {
    UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(MigrationKey), [] { MenuLinks::OpenMigration(); },
                        nullptr);
}

void MenuController::OnOfficialTwitterClick() {
    const std::string address = Engine::Settings::GetOr(OfficialPageSetting, "");
    if (address.empty()) {
        Debug::LogWarning("Menu: no official page address");
        return;
    }
    Platform::SystemBrowser::Get().OpenURL(address);
}

void MenuController::OnTitleBackClick() {
    // The flag must be set before closing, since afterClose reads it when the frame's close action
    // runs.
    isChangeTitle = true;
    closeFrame();
}

void MenuController::OnTicketTradeClick() {
    isTicketExchange = true;
    closeFrame();
}

void MenuController::OnOtherClick() {
    // One other menu at a time: the reference blocks further taps until the close callback clears
    // it. If Open gave none, the next tap tries again.
    if (otherMenuController) {
        return;
    }
    Engine::Ref<MenuController> self(this);
    otherMenuController = UIPopupOtherMenuController::Open([self] {
        if (self) {
            self->otherMenuController = nullptr;
        }
    });
}

void MenuController::OnWhatsStarlumeClick() {
    Transitions::SwitchStart(MenuLogic::Level::WhatsStarlume, 0, true);
}

void MenuController::OnCerealCodeClick() {
    // The serial-code popups come with their own screens; until then the entry only says it was chosen.
    Debug::Log("Menu: serial code chosen");
}

void MenuController::OnStart() {
    // The listener captures this directly, so it must not outlive the controller; OnDestroy
    // disconnects it.
    pauseListener = Engine::Application::PauseChanged().Connect([this](bool paused) { onPause(paused); });
}

// A sign-in the game service drops while the app was away shows only once the app is back: the watch
// looks a few seconds, one check a frame.
void MenuController::OnUpdate() {
    if (signInWatchLeft <= 0.0f) {
        return;
    }
    // With frames of 0.1 seconds, the 3 seconds allow about 30 checks before the watch runs out by
    // itself.
    signInWatchLeft -= Engine::Time::DeltaTime();
    if (Social::IsSignedIn()) {
        return;
    }
    // Ending the watch first means one loss is handled once, not again on the following frames.
    signInWatchLeft = 0.0f;
    if (view) {
        view->SetGPSButtonImage(false);
    }
    Social::SignOut();
}

void MenuController::OnDestroy() {
    // Empty when OnStart has not run, and then there is nothing to disconnect.
    if (pauseListener) {
        Engine::Application::PauseChanged().Disconnect(*pauseListener);
    }
}

void MenuController::onPause(bool paused) {
    // Only a return to the app with a sign-in in place starts the watch, as otherwise there is
    // nothing to lose. Another return during a watch restarts the full time.
    if (!paused && Social::IsSignedIn()) {
        signInWatchLeft = SignInWatchSeconds;
    }
}

void MenuController::closeFrame() {
    // The template puts UIPopupInner on the same object as this controller; without it the frame
    // stays open.
    if (auto* inner = GetComponent<UIPopupInner>()) {
        inner->PopupClose();
    }
}

void MenuController::afterClose() {
    // With neither flag set, as after a plain close, there is no level and the scene stays.
    if (const auto level = MenuLogic::AfterClose(isChangeTitle, isTicketExchange)) {
        Transitions::SwitchStart(*level, 0, true);
    }
}

}  // namespace Brevant::UI
