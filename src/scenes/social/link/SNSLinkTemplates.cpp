/*
 * Builds the contents of the account-link popups in code and offers them as named templates. Each
 * builder sizes the root through contents(), adds the view and controller where the popup has
 * them, and places the texts, pictures and buttons with the small helpers. Set and HelpSet pair
 * the builders with their names, and AddTo puts the two sets into the scene, each under its own
 * directory.
 */
#include "scenes/social/link/SNSLinkTemplates.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/social/link/TwitterAccountInfoController.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/link/TwitterPublicController.h"
#include "scenes/social/link/TwitterRelinkController.h"
#include "scenes/social/link/UIPopupAboutTweetConfirmController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Social {
namespace {

using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using T = SNSLinkTemplates;

constexpr Engine::Color ButtonColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color IconGround{0.85f, 0.88f, 0.92f, 1.0f};
constexpr Engine::Vec2 ButtonSize{320.0f, 76.0f};
constexpr Engine::Vec2 PictureSize{180.0f, 180.0f};

// Comes first in each builder: it sizes the root and adds the UIPopupInner that some builders
// fetch afterwards with GetComponent for their controller. The returned transform is the parent
// for everything else.
Engine::Transform* contents(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    return root.GetTransform();
}

// Makes a centred text 40 units narrower than the popup, which leaves 20 on each side. It is
// returned so that the caller can either set a fixed string or keep the widget in a view.
Engine::TextWidget* text(const char* name, Engine::Transform* at, float y, float height, int size) {
    Engine::TextWidget* shown =
        UI::TemplateText::Add(*P::Rect(name, at, {0.0f, y}, {T::Width - 40.0f, height})->GetSceneObject(), size,
                              Engine::TextAlignment::MiddleCenter, P::TextColor);
    // Texts and pictures take no touches, so they cannot catch one meant for something behind
    // them.
    shown->SetHitTarget(false);
    return shown;
}

Engine::ImageWidget* picture(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size) {
    Engine::ImageWidget* image = P::Image(name, at, offset, size, Engine::Color::White());
    image->SetHitTarget(false);
    return image;
}

// The controller type is deduced from both the pointer and the method, so a button can be tied
// only to a method that fits its controller.
template <class Controller>
UI::UIButton* button(const char* name, Engine::Transform* at, float y, const char* key, Controller* controller,
                     void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, {0.0f, y}, ButtonSize, ButtonColor,
                                                 LocalizeUtil::GetString(key), 28);
    // The click holds a checked reference instead of the raw pointer, so a click after the
    // controller has gone does nothing.
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return made;
}

void aboutTwitter(Engine::SceneObject& root) {
    Engine::Transform* at = contents(root, 480.0f);
    auto* view = root.AddComponent<TwitterLinkView>();
    auto* controller = root.AddComponent<TwitterLinkController>();
    controller->view = view;
    controller->popup = root.GetComponent<UI::UIPopupInner>();
    // No string is set here; the widget is only handed to the view, as are the three pictures.
    view->text = text("Text", at, 170.0f, 110.0f, 24);
    // The centres lie 195 apart and each picture is 180 wide, which leaves gaps of 15. The row
    // runs from -285 to 285.
    view->aboutTwitter1 = picture("AboutTwitter1", at, {-195.0f, 10.0f}, PictureSize);
    view->aboutTwitter2 = picture("AboutTwitter2", at, {0.0f, 10.0f}, PictureSize);
    view->aboutTwitter3 = picture("AboutTwitter3", at, {195.0f, 10.0f}, PictureSize);
    button("LinkButton", at, -170.0f, "SNS_0005", controller, &TwitterLinkController::OnClickLinkButton);
}

void aboutTwitterAttention(Engine::SceneObject& root) {
    Engine::Transform* at = contents(root, 360.0f);
    auto* view = root.AddComponent<UI::UIDialogView>();
    auto* controller = root.AddComponent<TwitterRelinkController>();
    controller->view = view;
    controller->popup = root.GetComponent<UI::UIPopupInner>();
    // This text is fixed, so it is set at once and not kept in the view, unlike the one in
    // aboutTwitter.
    text("Text", at, 60.0f, 200.0f, 26)->SetText(LocalizeUtil::GetString("SNS_0011"));
    button("RelinkButton", at, -120.0f, "SNS_0012", controller, &TwitterRelinkController::OnClickRelinkButton);
}

void aboutTwitterAccount(Engine::SceneObject& root) {
    Engine::Transform* at = contents(root, 420.0f);
    auto* view = root.AddComponent<TwitterPublicView>();
    auto* controller = root.AddComponent<TwitterPublicController>();
    controller->view = view;
    text("Text", at, 150.0f, 90.0f, 24)->SetText(LocalizeUtil::GetString("SNS_0013"));
    // Shares its centre with the icon and is added before it. At 112 against 96 it shows a rim of
    // 8 on each side.
    P::Image("IconGround", at, {-170.0f, 10.0f}, {112.0f, 112.0f}, IconGround)->SetHitTarget(false);
    view->twitterIcon = picture("TwitterIcon", at, {-170.0f, 10.0f}, {96.0f, 96.0f});
    // Centred at 80 and 340 wide, the name starts at -90, which is 24 to the right of the icon
    // ground's edge at -114. P::Text is used directly because text() offers neither a sideways
    // offset nor a width.
    view->twitterName = P::Text("TwitterName", at, {80.0f, 10.0f}, {340.0f, 60.0f}, 28);
    view->twitterName->SetHitTarget(false);
    button("HelpButton", at, -140.0f, "SNS_0014", controller, &TwitterPublicController::OnClickHelpButton);
}

void aboutTweetConfirm(Engine::SceneObject& root) {
    Engine::Transform* at = contents(root, 320.0f);
    auto* view = root.AddComponent<UIPopupAboutTweetConfirmView>();
    root.AddComponent<UIPopupAboutTweetConfirmController>()->view = view;
    // The ground is 280 high and the message 260, so 10 stays free above and below; both have the
    // same width.
    P::Image("MessageGround", at, {0.0f, 0.0f}, {T::Width - 40.0f, 280.0f}, Engine::Color::White())
        ->SetHitTarget(false);
    view->messageText = text("MessageText", at, 0.0f, 260.0f, 24);
}

void aboutTwitterAccountInfo(Engine::SceneObject& root) {
    Engine::Transform* at = contents(root, 360.0f);
    // Plain text needs no view or controller, so only the parts added by contents() are on the
    // root.
    text("Text", at, 0.0f, 320.0f, 24)->SetText(LocalizeUtil::GetString("SNS_0015"));
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> SNSLinkTemplates::Set() {
    // Each name is what its template is known by, so a change here must be matched wherever the
    // popup is loaded by name.
    return {std::make_shared<Engine::Template>("UIPopupAboutTwitter", aboutTwitter),
            std::make_shared<Engine::Template>("UIPopupAboutTwitterAttention", aboutTwitterAttention),
            std::make_shared<Engine::Template>("UIPopUpAboutTwitterAcount", aboutTwitterAccount),
            std::make_shared<Engine::Template>("UIPopupAboutTweetConfirm", aboutTweetConfirm)};
}

// Kept apart from Set because it is registered under HelpDirectory.
std::vector<std::shared_ptr<Engine::Asset>> SNSLinkTemplates::HelpSet() {
    return {std::make_shared<Engine::Template>("UIPopupAboutTwitterAccountInfo", aboutTwitterAccountInfo)};
}

// An MCSceneAssets carries a single DirectoryName, so the two directories need an object each.
// Both are created under the scene root's transform.
void SNSLinkTemplates::AddTo(Engine::SceneObject& sceneRoot) {
    auto* link = Engine::SceneObject::Create("SNSLinkAssets", sceneRoot.GetTransform())
                     ->AddComponent<Core::PellamMC::MCSceneAssets>();
    link->DirectoryName = Directory;
    link->Assets = Set();
    auto* help = Engine::SceneObject::Create("SNSLinkHelpAssets", sceneRoot.GetTransform())
                     ->AddComponent<Core::PellamMC::MCSceneAssets>();
    help->DirectoryName = HelpDirectory;
    help->Assets = HelpSet();
}

}  // namespace Brevant::Scenes::Social
