/*
 * Keeps one movie component on the object and feeds it files from the device. Load swaps in a new
 * component and gives it the movie, at once when the file is there, otherwise after a download.
 * Play, Pause, SetMaterial and CurrentStatus act on the component of that moment, so a material
 * set before Load does not carry over to the new one. Visibility goes through the renderer found
 * in OnStart instead, and works without a movie.
 */
#include "assets/movie/MovieResource.h"

#include <filesystem>
#include <memory>

#include "assets/contents/AssetName.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "engine/movie/MovieController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/Crypto.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::MiddlewareWrapper {
namespace {

using Core::Manager::AssetName;
using Core::Manager::ResourceDownloadManager;

std::string withoutUsm(const std::string& fileName) {
    const std::string_view ext = MovieResource::UsmExt;
    return fileName.ends_with(ext) ? fileName.substr(0, fileName.size() - ext.size()) : fileName;
}

bool movieFileExists(const std::string& path) {
    // With the error code a path that cannot be queried counts as missing instead of throwing, and
    // a directory of that name does not count.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string MovieResource::MovieFilePath() {
    return ResourceDownloadManager::LocalAssetPath() + "/movie/";
}

std::string MovieResource::AssetName(const std::string& fileName) {
    // Both "op1" and "op1.usm" give "movie/op1.usm" here; only the part after the folder then goes
    // through Encrypto.
    const std::string plain = Solvane::CompositeFormat::Format(MovieFileFormat, withoutUsm(fileName));
    return std::string(AssetName::DirectoryPart(plain)) + "/" +
           Common::Utility::Crypto::Encrypto(AssetName::FilePart(plain));
}

std::string MovieResource::LocalPath(const std::string& fileName) {
    return ResourceDownloadManager::LocalAssetPath() + "/" + AssetName(fileName);
}

void MovieResource::Load(const std::string& fileName, OnEndLoad onEndLoad) {
    if (movieController_) {
        Engine::Destroy(movieController_.Get());
    }
    movieController_ = GetSceneObject()->AddComponent<Engine::MovieController>();
    const std::string path = LocalPath(fileName);
    if (movieFileExists(path)) {
        movieController_->SetFile(path);
        Extensions::ActionExtension::SafeCall(onEndLoad, true);
        return;
    }
    // The component may be gone, or have loaded another movie, by the time the download ends.
    const Engine::Ref<MovieResource> self(this);
    const Engine::Ref<Engine::MovieController> controller = movieController_;
    const auto finish = [self, controller, path, onEndLoad](bool stored) {
        // A download that was stored still reports false when a second Load has put another
        // component in place meanwhile. The file is looked for again because the callback alone
        // does not show that it lies at this path.
        const bool given = stored && self && controller && self->movieController_.Get() == controller.Get() &&
                           movieFileExists(path);
        if (given) {
            controller->SetFile(path);
        }
        Extensions::ActionExtension::SafeCall(onEndLoad, given);
    };
    // The name asked for is the one LocalPath appends to the asset folder, so the stored file is
    // the one finish looks for.
    ResourceDownloadManager::Instance().Download(
        ResourceDownloadManager::ResourceType::AssetBundle, AssetName(fileName),
        [finish](const std::string&, const ResourceDownloadManager::Bytes&) { finish(true); }, nullptr,
        [finish] { finish(false); }, nullptr);
}

void MovieResource::Play() {
    if (movieController_) {
        movieController_->Play();
    }
}

void MovieResource::Pause(bool paused) {
    if (movieController_) {
        movieController_->Pause(paused);
    }
}

bool MovieResource::IsVisible() const {
    return meshRenderer && meshRenderer->Enabled();
}

void MovieResource::SetIsVisible(bool visible) {
    if (meshRenderer) {
        meshRenderer->SetEnabled(visible);
    }
}

void MovieResource::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (!movieController_) {
        return;
    }
    if (material) {
        material->SetColor(Engine::Color::White());
    }
    movieController_->SetMaterial(std::move(material));
}

Engine::MoviePlayStatus MovieResource::CurrentStatus() const {
    return movieController_ ? movieController_->Status() : Engine::MoviePlayStatus::Error;
}

void MovieResource::OnStart() {
    meshRenderer = GetComponent<Engine::Renderer>();
}

void MovieResource::OnDestroy() {
    // Only the material is taken back; the movie component itself is not destroyed here.
    if (movieController_) {
        movieController_->SetMaterial(nullptr);
    }
}

}  // namespace Brevant::MiddlewareWrapper
