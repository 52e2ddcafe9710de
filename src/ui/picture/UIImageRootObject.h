#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "ui/picture/TextureType.h"

namespace Brevant::UI {

// The slot every screen shows a downloadable picture in. Asked by id, it hides its image, takes the
// picture from its own cache or from the type's loader, keeps every answer, and shows the id asked for
// last whatever order the answers come in. Asked by name it keeps nothing and shows each answer as it
// comes. A slot destroyed before an answer comes calls nobody back.
class UIImageRootObject : public Engine::Component {
public:
    using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    // The image shown, made first when needed.
    Engine::ImageWidget* Image();
    void SetOnEndLoad(std::function<void()> onEndLoad) { OnEndLoad = std::move(onEndLoad); }

    void ReplaceTexture(TextureType type, std::int32_t objectId);
    // The card pictures; onFinish gets what the loader answered, not a picture from the slot's cache.
    void ReplaceTexture(TextureType type, std::int64_t objectId, SpriteCallback onFinish);
    void ReplaceTexture(TextureType type, const std::string& assetBundleName);
    // Shows the sprite: at once, or once a screen that enabled the slot to hold pictures back disables it.
    void OnLoadSprite(std::shared_ptr<Engine::Sprite> sprite);

    std::int64_t CurrentObjectId() const { return currentObjectId; }
    bool IsCached(std::int64_t objectId) const { return spriteDict.contains(objectId); }

    // A copy of the template image is made under the slot (true), or the template image is used.
    bool isInstantiate = true;
    Engine::Ref<Engine::ImageWidget> templateImage;
    bool isNativeSize = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void init();
    Engine::ImageWidget* copyOfTemplate();
    void hide();
    template <class Id>
    void replaceById(TextureType type, Id objectId, SpriteCallback onFinish);
    void cacheAndShow(std::int64_t objectId, const std::shared_ptr<Engine::Sprite>& sprite);
    void apply(const std::shared_ptr<Engine::Sprite>& sprite);
    static Engine::Routine applyWhenReleased(Engine::Ref<UIImageRootObject> slot,
                                             std::shared_ptr<Engine::Sprite> sprite);

    Engine::Ref<Engine::ImageWidget> image;
    bool madeImage = false;
    std::function<void()> OnEndLoad;
    std::unordered_map<std::int64_t, std::shared_ptr<Engine::Sprite>> spriteDict;
    std::int64_t currentObjectId = 0;
    Engine::RoutineHandle pendingApply;
};

}  // namespace Brevant::UI
