/*
 * Writes the title page's texts, swaps its art and switches its groups of objects on and off at
 * the controller's word. The sign-in button has two independent settings: SetSupportButtons
 * decides whether it shows, ShowSignedIn which picture it bears. Unset references are skipped, so
 * a prefab may leave parts out.
 */
#include "framework/startup/PageMainSceneTitleView.h"

#include <string>

#include "network/VersionManager.h"
#include "player/UserDataCacher.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Core::Scene {
namespace {

void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void enableImage(const Engine::Ref<UI::UIImageRootObject>& slot, bool enabled) {
    if (slot) {
        slot->Image()->SetEnabled(enabled);
    }
}

}  // namespace

void PageMainSceneTitleView::Init(std::shared_ptr<PageBase> /*page*/) {
    if (applicationVarsionText) {
        applicationVarsionText->SetText(
            "Ver." + Manager::VersionManager::Instance().GetLocalVersion(Manager::VersionCategory::CLIENT));
    }
    const std::uint32_t userId = App::ClientData::UserDataCacher::GetCachedUserData().UserID;
    // An id of 0 counts as no known player, and the text then keeps what it already holds.
    if (userIdText && userId != 0) {
        userIdText->SetText("UserID:" + std::to_string(userId));
    }
}

void PageMainSceneTitleView::SetActiveCollabo(bool isOrbetta, bool isSelvarra) {
    // With (false, true) the normal art hides, the collaboration object shows, and only the second
    // image is enabled and given its texture. With (false, false) both images are disabled and no
    // texture is replaced.
    setActive(objNormal, !isOrbetta && !isSelvarra);
    setActive(objColabo, isOrbetta || isSelvarra);
    enableImage(imageBgOrbetta, isOrbetta);
    enableImage(imageBgSelvarra, isSelvarra);
    if (isOrbetta && imageBgOrbetta) {
        imageBgOrbetta->ReplaceTexture(UI::TextureType::HomeBGImage, std::string(AssetNameOrbetta));
    } else if (isSelvarra && imageBgSelvarra) {
        imageBgSelvarra->ReplaceTexture(UI::TextureType::HomeBGImage, std::string(AssetNameSelvarra));
    }
}

void PageMainSceneTitleView::PlayTopAnim() {
    if (animator) {
        animator->SetTrigger(TopTrigger);
    }
}

void PageMainSceneTitleView::SetSupportButtons(bool visible) {
    setActive(objSupportButton, visible);
    if (gpsButton) {
        // The whole scene object is switched, not just the picture, so whatever hangs under it
        // hides as well.
        gpsButton->GetSceneObject()->SetActive(visible);
    }
    for (const Engine::Ref<Engine::SceneObject>& object : objOpen) {
        setActive(object, visible);
    }
    for (const Engine::Ref<Engine::SceneObject>& object : objClose) {
        setActive(object, !visible);
    }
}

void PageMainSceneTitleView::ShowSignedIn(bool signedIn) {
    if (gpsButton) {
        gpsButton->SetSprite(signedIn ? signInImage : signOutImage);
    }
}

}  // namespace Brevant::Core::Scene
