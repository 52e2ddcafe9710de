/*
 * Builds and opens the contact popup and carries out its two buttons, one leading to the mailer
 * and the other to a page in the system browser. Template wraps Build as the popup's contents;
 * Open loads contents from the asset path, copies them and puts the copy into a close-only frame.
 * The controller sits on the copy's root, where Open looks it up.
 */
#include "scenes/home/UIPopupContactController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/TitlePopupColumn.h"
#include "platform/browser/SystemBrowser.h"
#include "scenes/home/MailerController.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::Menu {
namespace {

constexpr const char* kNormalContactKey = "Contact_0011";
constexpr const char* kMigrationSupportLabelKey = "Contact_0012";

}  // namespace

UIPopupContactController* UIPopupContactController::Open() {
    auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents) {
        Debug::LogWarning(std::string("Contact: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<UIPopupContactController>();
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = copy;
    // The controller is tested first, so contents without it never reach the popup frame. On
    // either failure the copy is still this function's to destroy.
    if (!controller || !UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait)) {
        Debug::LogWarning(std::string("Contact: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    // The text is set at opening because Build leaves it empty; the button labels, by contrast,
    // are looked up while Build runs.
    if (controller->attentionText) {
        controller->attentionText->SetText(Localizer::LocalizeUtil::GetString(AttentionKey));
    }
    return controller;
}

void UIPopupContactController::Build(Engine::SceneObject& root) {
    Core::Scene::TitlePopupColumn column(root);
    // Open finds the controller with GetComponent on the copied root, so it has to be added to the
    // root itself and not to a child.
    auto* controller = root.AddComponent<UIPopupContactController>();
    controller->attentionText = column.Text("Attention", "", 160.0f);
    column.Button(
        "NormalContact", Localizer::LocalizeUtil::GetString(kNormalContactKey),
        Core::Scene::TitlePopupColumn::Bound(controller, &UIPopupContactController::OnClickNormalContact));
    column.Button(
        "MigrationSupport", Localizer::LocalizeUtil::GetString(kMigrationSupportLabelKey),
        Core::Scene::TitlePopupColumn::Bound(controller, &UIPopupContactController::OnClickMigrationSupport));
}

std::shared_ptr<Engine::Template> UIPopupContactController::Template() {
    return std::make_shared<Engine::Template>("PopUpContact", Build);
}

void UIPopupContactController::OnClickNormalContact() {
    MailerController::OpenMailer();
}

void UIPopupContactController::OnClickMigrationSupport() {
    // The page's address is itself a localized text, so it comes from the text table and can
    // differ by language.
    Platform::SystemBrowser::Get().OpenURL(Localizer::LocalizeUtil::GetString(MigrationSupportKey));
}

}  // namespace Brevant::UI::Menu
