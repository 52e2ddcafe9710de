/*
 * Builds the contents of the settings popup in code. Make wraps the builder function in a named
 * template; the builder adds the view, the controller, two toggles and two buttons to the root it
 * is given. The helpers connect each widget to a controller method passed as a member pointer. The
 * view's toggle refs are filled here too, and the controller later uses them to show the
 * visibility.
 */
#include "scenes/friends/profile/ProfileTwitterSettingTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleGroup.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/profile/ProfileTwitterSettingController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {
namespace {

using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using Controller = ProfileTwitterSettingController;

constexpr float kSettingHeight = 440.0f;
constexpr Engine::Color kSettingButtonColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color kSettingBoxColor{0.85f, 0.88f, 0.92f, 1.0f};
constexpr Engine::Color kSettingMarkColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr const char* kLeadKey = "Profile_0100";
constexpr const char* kPublicKey = "Profile_0101";
constexpr const char* kPrivateKey = "Profile_0102";
constexpr const char* kReleaseKey = "Profile_0103";
// The account help's own label, as the choice after a new link shows it.
constexpr const char* kHelpKey = "SNS_0014";

// Lays out one choice around x: the box goes 80 to the left and the label 20 to the right, so x =
// -130 puts them at -210 and -110, and x = 130 at 50 and 150.
Engine::ToggleWidget* choice(const std::string& name, Engine::Transform* at, float x, const char* key,
                             Engine::ToggleGroup* group, Controller* controller, void (Controller::*handler)(bool)) {
    Engine::ImageWidget* box = P::Image(name, at, {x - 80.0f, 80.0f}, {48.0f, 48.0f}, kSettingBoxColor);
    auto* toggle = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    toggle->SetMark(P::Image("Mark", box->GetTransform(), {0.0f, 0.0f}, {36.0f, 36.0f}, kSettingMarkColor));
    // Both choices get the same group, which ties them together so that one of them is on.
    toggle->SetGroup(group);
    P::Text(name + "Text", at, {x + 20.0f, 80.0f}, {150.0f, 48.0f}, 28)->SetText(LocalizeUtil::GetString(key));
    // The connection holds a Ref, not the raw pointer, so a change reported after the controller
    // is gone calls nothing.
    toggle->ValueChanged.Connect([self = Engine::Ref<Controller>(controller), handler](bool on) {
        if (self) {
            (self.Get()->*handler)(on);
        }
    });
    return toggle;
}

void button(const char* name, Engine::Transform* at, float y, const char* key, Controller* controller,
            void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, {0.0f, y}, {320.0f, 76.0f}, kSettingButtonColor,
                                                 LocalizeUtil::GetString(key), 28);
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
}

// The components come before the widgets, because the toggles and buttons need the controller for
// their handlers and the view to be stored in.
void twitterConnectConfig(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({ProfileTwitterSettingTemplate::Width, kSettingHeight});
    root.AddComponent<UI::UITouchCheck>();
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<ProfileTwitterSettingView>();
    auto* controller = root.AddComponent<Controller>();
    // Open refuses a copy whose controller has no view, and a release closes the popup through
    // this second ref, so both must be set here.
    controller->view = view;
    controller->popup = inner;
    Engine::Transform* at = root.GetTransform();
    Engine::TextWidget* lead = P::Text("Text", at, {0.0f, 160.0f}, {ProfileTwitterSettingTemplate::Width - 40.0f, 60.0f}, 24);
    lead->SetText(LocalizeUtil::GetString(kLeadKey));
    lead->SetHitTarget(false);
    // The group sits on an object of no size and only carries the component; the choices are
    // children of the root, not of the group.
    auto* group = P::Rect("ToggleGroup", at, {0.0f, 80.0f}, {0.0f, 0.0f})->GetSceneObject()->AddComponent<Engine::ToggleGroup>();
    view->publicToggle = choice("PublicToggle", at, -130.0f, kPublicKey, group, controller, &Controller::OnClickPublicButton);
    view->privateToggle = choice("PrivateToggle", at, 130.0f, kPrivateKey, group, controller, &Controller::OnClickPrivateButton);
    // The buttons stand 110 apart and are 76 high, which leaves a gap of 34 between them.
    button("ReleaseButton", at, -40.0f, kReleaseKey, controller, &Controller::OnClickReleaseButton);
    button("HelpButton", at, -150.0f, kHelpKey, controller, &Controller::OnClickHelpButton);
}

}  // namespace

// Name is also the last part of the controller's PrefabPath, so the two have to change together.
std::shared_ptr<Engine::Asset> ProfileTwitterSettingTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, twitterConnectConfig);
}

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
