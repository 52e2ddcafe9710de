/*
 * Shows one downloadable picture at a time in an image that is either a copy of a template or the
 * template itself. Answers from the loader and sprites from the cache go through OnLoadSprite into
 * a routine that waits until the slot is disabled and then sets the sprite. The slot's own enabled
 * flag is therefore a hold on new pictures, while the image widget's flag decides whether a
 * picture is seen.
 */
#include "ui/picture/UIImageRootObject.h"

#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "framework/base/CoroutineManager.h"
#include "ui/picture/UIImageRootObjectLoader.h"

namespace Brevant::UI {
namespace {

using Extensions::ActionExtension;

// Without a rectangle to copy the image fills the slot.
void copyPlacement(const Engine::LayoutRect* source, Engine::SceneObject& to) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&to);
    if (!source) {
        // Anchors on the parent's opposite corners with no size difference stretch the image over
        // the whole slot.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return;
    }
    rect->SetAnchorMin(source->AnchorMin());
    rect->SetAnchorMax(source->AnchorMax());
    rect->SetPivot(source->Pivot());
    rect->SetSizeDelta(source->SizeDelta());
    rect->SetAnchoredPosition(source->AnchoredPosition());
}

}  // namespace

Engine::ImageWidget* UIImageRootObject::Image() {
    init();
    return image.Get();
}

void UIImageRootObject::OnCreate() {
    // A slot built in code gets its template after it wakes; its image is then made on first need.
    if (templateImage) {
        init();
    }
}

void UIImageRootObject::init() {
    if (image) {
        return;
    }
    // Without a template an image is made even when isInstantiate is false, so that the slot has
    // something to draw in. madeImage records the ownership that OnDestroy goes by.
    if (isInstantiate || !templateImage) {
        image = copyOfTemplate();
        madeImage = true;
    } else {
        image = templateImage;
    }
    // Runs once, when the image is first set. A hold placed before that is cleared here, so a
    // screen has to make the image before it enables the slot to hold pictures back.
    SetEnabled(false);
}

Engine::ImageWidget* UIImageRootObject::copyOfTemplate() {
    const Engine::ImageWidget* source = templateImage.Get();
    Engine::SceneObject* object =
        Engine::SceneObject::Create(source ? source->GetSceneObject()->Name() : "Image", GetTransform());
    copyPlacement(source ? source->GetSceneObject()->GetComponent<Engine::LayoutRect>() : nullptr, *object);
    auto* copy = object->AddComponent<Engine::ImageWidget>();
    if (source) {
        copy->SetType(source->Type());
        copy->SetColor(source->GetColor());
        copy->SetPreserveAspect(source->PreserveAspect());
        copy->SetSharedMaterial(source->SharedMaterial());
        copy->SetHitTarget(source->HitTarget());
    }
    return copy;
}

void UIImageRootObject::hide() {
    // Turns off the image widget and leaves the slot's own flag alone, so hiding does not delay
    // the next picture.
    Image()->SetEnabled(false);
}

void UIImageRootObject::ReplaceTexture(TextureType type, std::int32_t objectId) {
    replaceById(type, objectId, nullptr);
}

void UIImageRootObject::ReplaceTexture(TextureType type, std::int64_t objectId, SpriteCallback onFinish) {
    replaceById(type, objectId, std::move(onFinish));
}

template <class Id>
void UIImageRootObject::replaceById(TextureType type, Id objectId, SpriteCallback onFinish) {
    hide();
    // Set before the lookup and the request, because cacheAndShow compares against it even if the
    // loader answers at once.
    currentObjectId = objectId;
    if (const auto cached = spriteDict.find(objectId); cached != spriteDict.end()) {
        OnLoadSprite(cached->second);
        return;
    }
    Engine::Ref<UIImageRootObject> self(this);
    UIImageRootObjectLoader::ReplaceTexture(
        type, objectId,
        [self, objectId, onFinish = std::move(onFinish)](const std::shared_ptr<Engine::Sprite>& sprite) {
            // A slot that is gone calls nobody back: its screen is gone with it.
            if (!self) {
                return;
            }
            self->cacheAndShow(objectId, sprite);
            ActionExtension::SafeCall(onFinish, sprite);
        });
}

void UIImageRootObject::cacheAndShow(std::int64_t objectId, const std::shared_ptr<Engine::Sprite>& sprite) {
    spriteDict[objectId] = sprite;
    // Looks up the id asked for last, not the one just answered. Asked for 5 and then 7, an answer
    // for 5 is only stored while 7 is missing; if 7 came first, the late 5 is stored and 7 is
    // applied again.
    if (const auto current = spriteDict.find(currentObjectId); current != spriteDict.end()) {
        OnLoadSprite(current->second);
    }
}

void UIImageRootObject::ReplaceTexture(TextureType type, const std::string& assetBundleName) {
    Engine::Ref<UIImageRootObject> self(this);
    UIImageRootObjectLoader::ReplaceTexture(type, assetBundleName,
                                            [self](const std::shared_ptr<Engine::Sprite>& sprite) {
                                                if (self) {
                                                    self->OnLoadSprite(sprite);
                                                }
                                            });
}

void UIImageRootObject::OnLoadSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Making the image releases the slot, so that only a screen's own hold makes the picture wait.
    init();
    // Stops a sprite still waiting for the hold to end, so that only the newest one is applied.
    pendingApply.Stop();
    pendingApply =
        Core::Manager::CoroutineManager::Coroutine(applyWhenReleased(Engine::Ref(this), std::move(sprite)));
}

Engine::Routine UIImageRootObject::applyWhenReleased(Engine::Ref<UIImageRootObject> slot,
                                                     std::shared_ptr<Engine::Sprite> sprite) {
    // The slot is tested again each frame, since it can be destroyed while the routine waits on
    // the global host.
    while (slot && slot->Enabled()) {
        co_yield nullptr;
    }
    if (slot) {
        slot->apply(sprite);
    }
}

void UIImageRootObject::apply(const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::ImageWidget* shown = Image();
    // A null sprite leaves the image hidden, but the load still counts as ended and OnEndLoad
    // runs.
    shown->SetEnabled(sprite != nullptr);
    shown->SetSprite(sprite);
    if (isNativeSize) {
        shown->SetNativeSize();
    }
    shown->SetVerticesDirty();
    ActionExtension::SafeCall(OnEndLoad);
    pendingApply = {};
}

void UIImageRootObject::OnDestroy() {
    // A template used directly is not destroyed, as the slot did not make it; it only gives up its
    // sprite below.
    if (madeImage && image) {
        Engine::Destroy(image->GetSceneObject());
    }
    if (templateImage) {
        templateImage->SetSprite(nullptr);
    }
    OnEndLoad = nullptr;
    spriteDict.clear();
}

}  // namespace Brevant::UI
