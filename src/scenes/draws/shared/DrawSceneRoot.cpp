/*
 * Makes the common root of a draw scene and hands it back for the caller to add its controllers
 * and pages to.
 */
#include "scenes/draws/shared/DrawSceneRoot.h"

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"

namespace Brevant::Scenes::Gacha {

Engine::SceneObject* MakeDrawSceneRoot(const std::string& name, Engine::Vec2 size, Engine::Color background) {
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    // Made before the caller adds any page, so the background comes ahead of the pages among the
    // root's children.
    UI::PopupTemplateParts::Image("Background", root->GetTransform(), {}, size, background);
    auto* popups = Engine::SceneObject::Create("GachaAssets", root->GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = Popup::GachaPopupTemplates::Directory;
    popups->Assets = Popup::GachaPopupTemplates::Set();
    // The button template is appended after the assignment above, which would otherwise replace
    // the list and drop it.
    popups->Assets.push_back(GachaButtonTemplate::Make());
    return root;
}

}  // namespace Brevant::Scenes::Gacha
