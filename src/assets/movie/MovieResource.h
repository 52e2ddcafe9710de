#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/movie/MovieController.h"
#include "engine/movie/MoviePlayStatus.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Brevant::MiddlewareWrapper {

// Shows a downloadable movie on the material of a mesh of its object: the movie is taken from the
// device's cache folder, and fetched from the content network first when it is not there.
//
// A movie's device file and its name in the content list come from one name (AssetName), so that the
// file a download stores is the one played: "movie/" and the scrambled file name with ".usm".
class MovieResource : public Engine::Component {
public:
    static constexpr const char* MovieFileFormat = "movie/{0}.usm";
    static constexpr const char* UsmExt = ".usm";
    // loaded: the movie is on the device and given to the player.
    using OnEndLoad = std::function<void(bool loaded)>;

    // The device folder of the downloaded movies, ending in "/".
    static std::string MovieFilePath();
    // The content list's name of a movie, for a file name with or without ".usm".
    static std::string AssetName(const std::string& fileName);
    // Where the movie lies on the device.
    static std::string LocalPath(const std::string& fileName);

    // Replaces the movie component with a new one and gives it the movie, downloading it when missing;
    // OnEndLoad tells whether that worked (a failed download, or one the content list does not name, is
    // reported as a failure).
    void Load(const std::string& fileName, OnEndLoad onEndLoad);
    void Play();
    void Pause(bool paused);
    bool IsVisible() const;
    void SetIsVisible(bool visible);
    // Gives the material to the movie component in white; nothing without one.
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // Error without a movie component.
    Engine::MoviePlayStatus CurrentStatus() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Components of the object may be destroyed apart from this one.
    Engine::Ref<Engine::MovieController> movieController_;
    Engine::Renderer* meshRenderer = nullptr;
};

}  // namespace Brevant::MiddlewareWrapper
