#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::PellamMC {

// One directory of a scene's asset set. While the component lives it is registered, and screen parts
// and pictures are fetched from the registered sets by "Directory/Name". A set that asks to outlive
// scene switches makes its top-most such object persistent.
class MCSceneAssets : public Engine::Component {
public:
    // Every live component, in order of creation.
    static const std::vector<Engine::Ref<MCSceneAssets>>& AssetsList() { return assetsList(); }

    static std::shared_ptr<Engine::Asset> Load(const std::string& path) { return Load<Engine::Asset>(path); }
    // The first registered component whose directory is the path's directory (exactly) and that holds
    // an asset of the path's name (in any letter case) and of type T decides. None when none does.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        Found found = find(path, [](const Engine::Asset& asset) {
            if constexpr (std::is_same_v<T, Engine::Asset>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&asset) != nullptr;
            }
        });
        return std::dynamic_pointer_cast<T>(found.asset);
    }
    // Only an asset of exactly `type` matches.
    static std::shared_ptr<Engine::Asset> Load(const std::string& path, const std::type_info& type);

    // Empties the registration list, destroying the registered sets first when bDestroy is set.
    static void Clear(bool bDestroy);
    // Destroys every registered component, then each object that a component made persistent.
    static void DestroyAssets();

    // Asks to outlive scene switches, at once.
    void EnableDontDestroyFlag();

    std::string DirectoryName;
    std::vector<std::shared_ptr<Engine::Asset>> Assets;
    bool IsDontDestroyOnLoad = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Found {
        std::shared_ptr<Engine::Asset> asset;
        const MCSceneAssets* owner = nullptr;
    };
    static Found find(const std::string& path, const std::function<bool(const Engine::Asset&)>& isWanted);
    static std::vector<Engine::Ref<MCSceneAssets>>& assetsList();
    void applyDontDestroy();

    bool isExecDontDestroy = false;
};

}  // namespace Brevant::Core::PellamMC
