/*
 * Loads a guide picture through the asset manager and shows it when it arrives. Both entry points
 * pass a callback that ends in show, and the image's object is switched on there, not when the
 * load is asked for. Without the manager or the loader a request does nothing.
 */
#include "ui/dialogs/UIDialogTutorialPage.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventPlayGuideImage.h"
#include "assets/loaders/catalog/TutorialImageTexture.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

void UIDialogTutorialPage::SetUI(const ClassData& data) {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets || !assets->TutorialImage()) {
        return;
    }
    // The page may be gone by the time the picture arrives, so the callback holds a Ref and tests
    // it before use. An empty sprite leaves the image as it was.
    assets->TutorialImage()->LoadSprite(data.ImageIndex,
                                        [self = Engine::Ref<UIDialogTutorialPage>(this)](const auto& sprite) {
                                            if (self && sprite) {
                                                self->show(sprite);
                                            }
                                        });
}

// ImageIndex selects the event here, and the page comes from the argument; data.PageIndex is not
// read.
void UIDialogTutorialPage::SetUIEventGuid(const ClassData& data, int page) {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets || !assets->EventPlayGuide()) {
        return;
    }
    assets->EventPlayGuide()->LoadSprite(
        data.ImageIndex, page, [self = Engine::Ref<UIDialogTutorialPage>(this)](const auto& sprite) {
            if (self && sprite) {
                self->show(sprite);
            }
        });
}

void UIDialogTutorialPage::show(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!image) {
        return;
    }
    // The sprite is set before the object is activated, so the image does not appear with its
    // former picture.
    image->SetSprite(sprite);
    image->GetSceneObject()->SetActive(true);
}

}  // namespace Brevant::UI
