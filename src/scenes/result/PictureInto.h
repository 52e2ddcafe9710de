#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/ImageWidget.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObjectLoader.h"

namespace Brevant::Scenes::GameResult {

// Loads a picture of the type into the image once it arrives; an image gone by then is left alone.
inline void PictureInto(const Engine::Ref<Engine::ImageWidget>& image, UI::TextureType type, std::int32_t id) {
    if (!image) {
        return;
    }
    UI::UIImageRootObjectLoader::ReplaceTexture(type, id, [image](const std::shared_ptr<Engine::Sprite>& sprite) {
        if (image && sprite) {
            image->SetSprite(sprite);
        }
    });
}

}  // namespace Brevant::Scenes::GameResult
