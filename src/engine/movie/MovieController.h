#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/movie/MoviePlayStatus.h"
#include "engine/movie/MoviePlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;

// How a movie file given to the controller joins what it plays.
enum class MovieFileMode {
    New,         // in place of what plays now
    Append,      // after what plays now and what is already waiting
    ReplaceAll,  // in place of what plays now and of everything waiting
};

// The movie component: it plays movie files through a MoviePlayback and shows each picture as the main
// texture of its material, which a renderer of the object (a QuadRenderer) draws. Files given to it in
// append mode play one after another, the next one started when the one before has ended.
class MovieController : public Component {
public:
    MovieController();
    ~MovieController() override;

    // The player it uses, in place of the engine's decoder.
    void UsePlayback(std::unique_ptr<MoviePlayback> playback);
    MoviePlayback& Playback() { return *playback_; }

    void SetFile(const std::string& path, MovieFileMode mode = MovieFileMode::New);
    const std::string& File() const { return file_; }
    void Play() { playback_->Play(); }
    void Pause(bool paused) { playback_->Pause(paused); }
    void Stop();
    MoviePlayStatus Status() const { return PlayStatusOf(playback_->Status()); }

    float Volume() const { return playback_->Volume(); }
    void SetVolume(float volume) { playback_->SetVolume(volume); }
    void SetGroup(std::string group) { playback_->SetGroup(std::move(group)); }

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // The material the pictures go into; none shows them nowhere.
    void SetMaterial(std::shared_ptr<Material> material);

protected:
    void OnLateUpdate() override;

private:
    void attach();
    void onEnded();
    void showPicture();

    std::unique_ptr<MoviePlayback> playback_;
    Signal<>::ListenerId endedListener_ = 0;
    std::string file_;
    std::deque<std::string> waiting_;
    std::shared_ptr<Material> material_;
};

}  // namespace Engine
