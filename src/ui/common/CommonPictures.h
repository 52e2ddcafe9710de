#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Brevant::UI {

// The pictures the app-wide parts carry with the application, registered under one resource folder.
class CommonPictures {
public:
    static constexpr const char* Folder = "CommonPictures";
    // The streaming assets' folder of those pictures.
    static constexpr const char* Directory = "common";

    static std::shared_ptr<Engine::Texture> Texture(const std::string& name);
    static std::shared_ptr<Engine::Sprite> Sprite(const std::string& name);
};

}  // namespace Brevant::UI
