/*
 * Builds the cheer explanation popup: a 600 by 460 root that carries the popup parts, two pictures
 * and a message, each stored in the controller's fields so that it can be reached once the
 * template is instantiated. The message is given no text here.
 */
#include "scenes/home/shared/UIPopupFirstViewCheerTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Home {
namespace {

using CheerP = UI::PopupTemplateParts;
using CheerT = UIPopupFirstViewCheerTemplate;

// At 270 wide and centred on -145 and 145, the pictures span -280 to -10 and 10 to 280, leaving 20
// between them and 20 to each edge of the 600 wide root.
constexpr Engine::Vec2 CheerPictureSize{270.0f, 270.0f};

Engine::ImageWidget* cheerPicture(const char* name, Engine::Transform* at, float x) {
    Engine::ImageWidget* image =
        CheerP::Image(name, at, {x, 80.0f}, CheerPictureSize, Engine::Color::White());
    image->SetHitTarget(false);
    return image;
}

void aboutOuen(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({CheerT::Width, CheerT::Height});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UI::UIDialogView>();
    auto* popup = root.AddComponent<UIPopupFirstViewCheerCtrl>();
    popup->view = view;
    Engine::Transform* at = root.GetTransform();
    popup->ouen1 = cheerPicture("Ouen1", at, -145.0f);
    popup->ouen2 = cheerPicture("Ouen2", at, 145.0f);
    popup->message = UI::TemplateText::Add(
        *CheerP::Rect("Message", at, {0.0f, -150.0f}, {CheerT::Width - 40, 120})->GetSceneObject(), 26,
        Engine::TextAlignment::MiddleCenter, CheerP::TextColor);
    popup->message->SetHitTarget(false);
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupFirstViewCheerTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupAboutOuen", aboutOuen);
}

}  // namespace Brevant::Scenes::Home
