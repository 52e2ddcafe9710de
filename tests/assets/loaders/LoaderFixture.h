#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/PackageFixture.h"
#include "engine/loop/Time.h"
#include "support/EngineFixture.h"

namespace AssetsTests {

// What the requests of one kind have been answered with, in order.
template <class Asset>
struct Answers {
    std::vector<Asset> got;
    std::function<void(const Asset&)> recorder() {
        return [this](const Asset& asset) { got.push_back(asset); };
    }
};

// The asset manager with its loaders on the root object beside the open queue, pumped once a frame:
// the physics step runs once per test frame.
class LoaderFixture : public PackageFixture {
protected:
    using AssetManager = Brevant::Core::Manager::AssetManager;

    void SetUp() override {
        PackageFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(TestSupport::kFrame);
        assets = queue->GetSceneObject()->AddComponent<AssetManager>();
        assets->Init();
    }

    // Puts the built package where its loader reads it; that device path.
    static std::string installed(const std::string& directory, const std::string& plain) {
        return (cacheFolder() / install(directory, plain)).string();
    }

    AssetManager* assets = nullptr;
};

}  // namespace AssetsTests
