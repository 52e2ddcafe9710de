/*
 * Puts a helper on the result page by loading two sprites, one by member id and one by costume id.
 * Init flattens the element's depth and then hands over to Set, which can be called again for
 * another helper. The sprites arrive through callbacks, so the widgets keep their earlier pictures
 * until then.
 */
#include "scenes/result/follow/UIFollowElement.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/CostumeImageTexture.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::GameResult::Follow {
namespace {

// A load that yields no sprite leaves the widget's present picture in place.
void show(const Engine::Ref<Engine::ImageWidget>& target, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (target && sprite) {
        target->SetSprite(sprite);
    }
}

}  // namespace

void UIFollowElement::Init(const std::shared_ptr<App::ClientData::Helper>& helper) {
    Engine::Transform* transform = GetSceneObject()->GetTransform();
    Engine::Vec3 position = transform->LocalPosition();
    // Only z changes; x and y go back as they were read.
    position.z = 0.0f;
    transform->SetLocalPosition(position);
    Set(helper);
}

void UIFollowElement::Set(const std::shared_ptr<App::ClientData::Helper>& helper) {
    state = helper ? State::Member : State::None;
    // The costume widget is switched before the early return below, so a null helper hides it even
    // though no load starts.
    if (clothesImage) {
        clothesImage->GetSceneObject()->SetActive(state == State::Member);
    }
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!helper || !assets) {
        return;
    }
    assets->SprawlPict()->LoadSprite(helper->MemberId(),
                                     [self = Engine::Ref<UIFollowElement>(this)](const auto& sprite) {
                                         if (self) {
                                             show(self->image, sprite);
                                         }
                                     });
    assets->CostumeImage()->LoadSprite(helper->CostumeId(),
                                       [self = Engine::Ref<UIFollowElement>(this)](const auto& sprite) {
                                           if (self) {
                                               show(self->clothesImage, sprite);
                                           }
                                       });
}

}  // namespace Brevant::Scenes::GameResult::Follow
