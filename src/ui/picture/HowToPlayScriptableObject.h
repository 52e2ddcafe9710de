#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Brevant::App::Help {

// The pages of one how-to-play help, authored as data: each page's text key and picture name, and the
// pictures themselves.
class HowToPlayScriptableObject {
public:
    enum class HowToPlayType : std::int32_t { Mission = 0 };

    struct HowToPlay {
        std::string LocalizeText;  // the catalog key of the page's text
        std::string AssetName;     // the page's picture
    };

    HowToPlayType type = HowToPlayType::Mission;
    std::string Key;  // the name the loader looks the help up by
    std::vector<HowToPlay> assetList;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteList;

    const std::vector<HowToPlay>& GetAssetList() const { return assetList; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetSpriteList() const { return spriteList; }
};

}  // namespace Brevant::App::Help
