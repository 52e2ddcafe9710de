/*
 * Shows a yes-or-no popup whose contents are copied from a template, and lays out those contents.
 * Build puts the component and its lines on the template's root; Open loads the template by path,
 * copies it and gives the copy to the popup layer together with the callbacks for the two answers.
 * The link handlers open web pages and touch neither callback, so reading the terms does not
 * answer the question.
 */
#include "framework/startup/TermsOfServiceController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/TitlePopupColumn.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {
namespace {

using Define::GameDefine;
using Localizer::LocalizeUtil;

// The link buttons' labels, in the order the dialog lists them.
constexpr const char* kTermsKey = "TopMenu_0001";
constexpr const char* kPrivacyPolicyKey = "PrefabTop_0014";
constexpr const char* kJewelTermsKey = "TopMenu_0002";
constexpr const char* kNewTermsKey = "PrefabTop_0015";

}  // namespace

void TermsOfServiceController::Open(std::function<void()> onAgree, std::function<void()> onDisagree) {
    auto contents = PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strButtonYes = LocalizeUtil::GetString(AgreeKey);
    data.strButtonNo = LocalizeUtil::GetString(DisagreeKey);
    // A missing template gives a null copy, which the condition below turns into the declined path
    // instead of an empty popup.
    const Engine::Ref<Engine::SceneObject> copy = contents ? contents->Instantiate() : nullptr;
    data.objPopupContents = copy;
    data.actionYes = std::move(onAgree);
    // Copied, not moved like onAgree, because the failure path at the end still has to call it.
    data.actionClose = onDisagree;
    if (copy && popups && popups->OpenPopup(std::move(data))) {
        return;
    }
    Debug::LogError(std::string("TermsOfService: cannot show ") + PrefabPath);
    // The popup did not open, so the copy made above is destroyed here before the refusal is
    // reported.
    if (copy) {
        Engine::Destroy(copy.Get());
    }
    Extensions::ActionExtension::SafeCall(onDisagree);
}

// The component is added before the buttons because each click is bound to it through Bound, which
// holds a Ref and does nothing once the component is gone.
void TermsOfServiceController::Build(Engine::SceneObject& root) {
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<TermsOfServiceController>();
    column.Text("Message", LocalizeUtil::GetString(TextKey), 160.0f);
    column.Button("Terms", LocalizeUtil::GetString(kTermsKey),
                  TitlePopupColumn::Bound(controller, &TermsOfServiceController::OnTermsClicked));
    column.Button("PrivacyPolicy", LocalizeUtil::GetString(kPrivacyPolicyKey),
                  TitlePopupColumn::Bound(controller, &TermsOfServiceController::OnPrivacyPolicyClicked));
    column.Button("JewelTerms", LocalizeUtil::GetString(kJewelTermsKey),
                  TitlePopupColumn::Bound(controller, &TermsOfServiceController::OnJewelTermsButtonCliked));
    column.Button("NewTerms", LocalizeUtil::GetString(kNewTermsKey),
                  TitlePopupColumn::Bound(controller, &TermsOfServiceController::OnClickNewTerms));
}

void TermsOfServiceController::OnTermsClicked() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TermsOfService);
}

void TermsOfServiceController::OnPrivacyPolicyClicked() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::PrivacyPolicy);
}

void TermsOfServiceController::OnJewelTermsButtonCliked() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TermsOfJuwel);
}

void TermsOfServiceController::OnClickNewTerms() {
    UI::UIPopupWebviewController::OpenNotificationDetail(NewTermsNoticeId, [] {});
}

}  // namespace Brevant::Core::Scene
