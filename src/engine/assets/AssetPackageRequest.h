#pragma once

#include <memory>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace Engine {

class AssetPackage;

// An asynchronous open of an asset package. It is done once the package has been decoded and made on
// the main thread; its package is none when the open failed, and Error() then says why.
class AssetPackageRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetPackage>& Package() const { return package_; }
    void SetPackage(std::shared_ptr<AssetPackage> package) { package_ = std::move(package); }

private:
    std::shared_ptr<AssetPackage> package_;
};

}  // namespace Engine
