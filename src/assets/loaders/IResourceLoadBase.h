#pragma once

#include <cstddef>
#include <memory>

namespace Brevant::Core::Manager {

class AssetPackageCache;

// What the asset manager sees of a typed loader: binding, the pump step and the queries and clearing
// around it.
class IResourceLoadBase {
public:
    virtual ~IResourceLoadBase() = default;

    // Binds the package cache of the loader's category.
    virtual void Init(std::shared_ptr<AssetPackageCache> sharedCache) = 0;
    // One pump step: serves the queued requests it can and starts at most one new download-or-open.
    virtual void Execute() = 0;
    // A request is queued. Not a call through the table: the pump tests every loader every physics step.
    bool IsEnableExecute() const { return queuedCount != 0; }
    // Abandons every queued and running request; none of them is called back afterwards.
    virtual void CancelAllLoad() = 0;
    // Forgets what the loader caches by itself.
    virtual void CacheClear() = 0;
    // A request is queued, or a package path is downloading or opening for the first time.
    virtual bool IsLoading() const = 0;
    virtual void Dispose() = 0;

protected:
    // The length of the request queue, kept by the loader.
    std::size_t queuedCount = 0;
};

}  // namespace Brevant::Core::Manager
