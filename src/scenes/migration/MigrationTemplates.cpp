#include "scenes/migration/MigrationTemplates.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "scenes/migration/CodeIssuingConfirmController.h"
#include "scenes/migration/CodeIssuingController.h"
#include "scenes/migration/RequestMigrationConfirmController.h"
#include "scenes/migration/RequestMigrationController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Migration {
namespace {

// The last path segment, as a scene asset set names its entries.
std::string entryName(const char* prefabPath) {
    const std::string path(prefabPath);
    return path.substr(path.rfind('/') + 1);
}

Engine::TextWidget* label(Engine::SceneObject& root, const char* name) {
    return Engine::SceneObject::Create(name, root.GetTransform())->AddComponent<Engine::TextWidget>();
}

Engine::TextField* field(Engine::SceneObject& root, const char* name) {
    auto* input = Engine::SceneObject::Create(name, root.GetTransform())->AddComponent<Engine::TextField>();
    input->SetTextDisplay(label(*input->GetSceneObject(), "Text"));
    return input;
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> MigrationTemplates::TopSet() {
    return {std::make_shared<Engine::Template>(entryName(RequestMigrationController::PrefabPath),
                                               BuildRequestMigration),
            std::make_shared<Engine::Template>(entryName(RequestMigrationConfirmController::PrefabPath),
                                               BuildRequestMigrationConfirm)};
}

std::vector<std::shared_ptr<Engine::Asset>> MigrationTemplates::MenuSet() {
    return {
        std::make_shared<Engine::Template>(entryName(CodeIssuingController::PrefabPath), BuildCodeIssuing),
        std::make_shared<Engine::Template>(entryName(CodeIssuingConfirmController::PrefabPath),
                                           BuildCodeIssuingConfirm)};
}

void MigrationTemplates::BuildRequestMigration(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<RequestMigrationController>();
    auto* view = root.AddComponent<RequestMigrationView>();
    controller->view = view;
    view->inner = root.AddComponent<UI::UIPopupInner>();
    view->MigrationCodeText = field(root, "MigrationCode");
    view->PasswordInputField = field(root, "Password");
    view->PasswordInputField->SetContentType(Engine::FieldContent::Password);
}

void MigrationTemplates::BuildRequestMigrationConfirm(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<RequestMigrationConfirmController>();
    auto* view = root.AddComponent<RequestMigrationConfirmView>();
    controller->view = view;
    root.AddComponent<UI::UIPopupInner>();
    view->chargeValue = label(root, "ChargeValue");
    view->freeValue = label(root, "FreeValue");
}

void MigrationTemplates::BuildCodeIssuing(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<CodeIssuingController>();
    auto* view = root.AddComponent<CodeIssuingView>();
    controller->view = view;
    view->inner = root.AddComponent<UI::UIPopupInner>();
    view->MigrationCodeText = label(root, "MigrationCode");
    view->PasswordInputField = field(root, "Password");
    view->PasswordInputField->SetContentType(Engine::FieldContent::Password);
}

void MigrationTemplates::BuildCodeIssuingConfirm(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<CodeIssuingConfirmController>();
    auto* view = root.AddComponent<CodeIssuingConfirmView>();
    controller->view = view;
    root.AddComponent<UI::UIPopupInner>();
    view->MigrationCodeText = label(root, "MigrationCode");
}

}  // namespace Brevant::Scenes::Migration
