#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/render/Sprite.h"

namespace Brevant::Core::Manager {

// What a package cache hands out for an asset type T: the asset of that name and type, or, for an
// array of sprites (Engine::Sprite[]), every sprite of the atlas of that name in the package's order.
// Nothing is an empty pointer or an empty array.
template <class T>
struct PackageAsset {
    using Type = std::shared_ptr<T>;
    static Type Take(const Engine::AssetPackage& package, const std::string& name) {
        return package.LoadAsset<T>(name);
    }
};

template <>
struct PackageAsset<Engine::Sprite[]> {
    using Type = std::vector<std::shared_ptr<Engine::Sprite>>;
    static Type Take(const Engine::AssetPackage& package, const std::string& name) {
        return package.LoadSprites(name);
    }
};

}  // namespace Brevant::Core::Manager
