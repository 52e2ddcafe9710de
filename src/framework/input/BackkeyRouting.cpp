/*
 * Answers whether the back key is blocked at the moment and, separately, routes a press to the
 * buttons before the controller's own handler. OfferToButtons does not repeat the two checks, so a
 * caller that wants them must ask first.
 */
#include "framework/input/BackkeyRouting.h"

#include "foundation/log/Debug.h"
#include "foundation/records/EnumNames.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/input/TouchManager.h"
#include "network/NetworkManager.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Scene {
namespace {

void logDiagnostic(const std::string& owner, std::string_view reason) {
    Debug::LogFormat("[{0}]{1} {2}", owner, "InvokeBackkey", reason);
}

}  // namespace

bool BackkeyRouting::IsHeldByScreen() {
    if (Manager::ScreenTransitionManager::IsSwitching()) {
        return true;
    }
    Engine::Ref<UI::SceneChange> curtain = UI::SceneChange::Instance();
    // A missing curtain counts as open. A missing TouchManager counts as held, because
    // IsEnableInvoke is false without one.
    return (curtain && curtain->IsClosed()) || Manager::NetworkManager::IsConnecting() ||
           UI::LoadingSign::IsEnabled() || !Manager::TouchManager::IsEnableInvoke();
}

bool BackkeyRouting::IsHeldByPopupAnimation(const std::string& owner) {
    if (!UI::PopUpAnimeParameter::IsProgress()) {
        return false;
    }
    logDiagnostic(owner, "reason PopUpAnimeParameter.IsProgress");
    return true;
}

void BackkeyRouting::OfferToButtons(const std::string& owner, const std::function<void()>& onBackKey) {
    UI::UIButton::BackkeyResult result = UI::UIButton::InvokeBackkey();
    logDiagnostic(owner, Solvane::EnumName(result).value_or(""));
    // Only these two results mean that no button took the key; with any other the press ends here
    // and onBackKey is not run.
    if (result == UI::UIButton::BackkeyResult::MissingCanvas ||
        result == UI::UIButton::BackkeyResult::NotFound) {
        onBackKey();
    }
}

}  // namespace Brevant::Core::Scene
