#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/IGachaDirectionLoader.h"

namespace Brevant::Scenes::Gacha {

// Brings in the lever machine's drawn member (its voice, in the background, and its model on the stall)
// and puts the draw's display picture on the machine's window. A member that has no row, or whose model
// never comes, keeps the machine loading: the skip button still ends it.
class DefaultGachaDirectionLoader : public IGachaDirectionLoader {
public:
    DefaultGachaDirectionLoader();
    ~DefaultGachaDirectionLoader() override;
    DefaultGachaDirectionLoader(const DefaultGachaDirectionLoader&) = delete;
    DefaultGachaDirectionLoader& operator=(const DefaultGachaDirectionLoader&) = delete;

    void LoadAssetBundle(IGachaDirectionModel& model, std::int32_t gachaId, std::int32_t memberId) override;
    bool IsEndLoad() const override { return loaded_->isEndLoadModel && loaded_->isEndLoadWindow; }
    Engine::SceneObject* LoadedModel() const { return loaded_->loadedModel.Get(); }

protected:
    // What the loads bring, held apart so that a load ending after the loader is gone finds it gone.
    struct Loaded {
        bool isEndLoadModel = false;
        bool isEndLoadWindow = false;
        Engine::Ref<Engine::SceneObject> loadedModel;
        std::shared_ptr<Engine::Sprite> loadedSprite;
    };

    void loadMember(IGachaDirectionModel& model, std::int32_t memberId);
    // The display texture as the main texture of the window's first material.
    virtual void loadWindow(IGachaDirectionModel& model, std::int32_t gachaId);
    // The display texture as the sprite of the window, a sprite renderer; without a window, at once.
    void loadWindowSprite(IGachaDirectionModel& model, std::int32_t gachaId);

    std::shared_ptr<Loaded> loaded_;
};

}  // namespace Brevant::Scenes::Gacha
