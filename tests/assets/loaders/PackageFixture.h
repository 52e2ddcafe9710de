#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "assets/FolderFixture.h"
#include "assets/loaders/AssetLoadManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/Crypto.h"

namespace AssetsTests {

// The open queue on a root object, and the content builder's packages put where the client finds them.
class PackageFixture : public FolderFixture {
protected:
    using AssetLoadManager = Brevant::Core::Manager::AssetLoadManager;

    void SetUp() override {
        FolderFixture::SetUp();
        queue = Engine::SceneObject::Create("root")->AddComponent<AssetLoadManager>();
    }

    // A package of the built sample content, by its directory and plain name.
    static std::filesystem::path builtPackage(const std::string& directory, const std::string& plain) {
        return std::filesystem::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android" / directory /
               Brevant::Common::Utility::Crypto::Encrypto(plain + ".dat");
    }
    // Copies it below the folder (the device's cache folder unless given) as <directory>/<scrambled
    // name>; that path, relative to the folder.
    static std::string install(const std::string& directory, const std::string& plain,
                               const std::filesystem::path& folder = cacheFolder()) {
        const std::filesystem::path source = builtPackage(directory, plain);
        const std::string assetPath = directory + "/" + source.filename().string();
        std::filesystem::create_directories(folder / directory);
        std::filesystem::copy_file(source, folder / assetPath,
                                   std::filesystem::copy_options::overwrite_existing);
        return assetPath;
    }
    static std::filesystem::path cacheFolder() {
        return Solvane::Common::ApplicationVariables::temporaryCachePath();
    }

    // Steps frames, letting the thread pool's opens finish between them, until the condition holds.
    bool until(const std::function<bool()>& condition, int maxFrames = 100) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        return condition();
    }

    AssetLoadManager* queue = nullptr;
};

}  // namespace AssetsTests
