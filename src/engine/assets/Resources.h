#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Template.h"

namespace Engine {

// The asynchronous form of Resources::Load; its asset is set when it completes (none when missing).
class ResourceRequest : public AsyncOperation {
public:
    const std::shared_ptr<Asset>& GetAsset() const { return asset_; }
    void SetAsset(std::shared_ptr<Asset> asset) { asset_ = std::move(asset); }

private:
    std::shared_ptr<Asset> asset_;
};

// What the application ships: assets registered by path ("SceneAssets/SceneHome",
// "Prefabs/Common/DebugMenu"). A loader runs on the first load of its path; later loads share the asset,
// which the registry keeps until UnloadUnused finds nothing else holding it. A path may hold assets of
// several types (a picture is both a texture and a sprite): Load<T> gives the first of type T. An asset
// without a name of its own is named after the last part of its path.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>()>;

    // Replaces whatever the path held.
    static void Register(const std::string& path, Loader loader);
    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    // Another asset under the path, after those it holds.
    static void Add(const std::string& path, Loader loader);
    static void RegisterTemplate(const std::string& path, Template::Builder builder);
    static void Unregister(const std::string& path);
    static bool Exists(const std::string& path);

    // The path's first asset; none when nothing is registered under the path.
    static std::shared_ptr<Asset> Load(const std::string& path);
    // None when the path holds no asset of type T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(
            LoadMatching(path, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }));
    }
    static std::shared_ptr<Asset> LoadMatching(const std::string& path, bool (*matches)(const Asset&));

    // Completes on the next frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // Every asset of type T registered directly or indirectly below `folder`, in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : PathsUnder(folder)) {
            if (auto asset = Load<T>(path)) {
                found.push_back(std::move(asset));
            }
        }
        return found;
    }
    static std::vector<std::string> PathsUnder(const std::string& folder);

    // Lets go of every loaded asset that nothing but the registry holds; its loader makes it again on the
    // next load. Assets registered without a loader stay. Returns how many were let go.
    static int UnloadUnused();

    // Called by the loop: completes the requests made in earlier frames.
    static void CompletePendingLoads();
};

}  // namespace Engine
