#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace Engine {

class Texture;

enum class MovieStatus { None, Preparing, Ready, Playing, Paused, Ended, Error };

// Plays one movie file at a time, for a full-screen player or a material on a mesh. Open names the
// file; Prepare reads it and makes it ready on the next frame; Play starts it, preparing it first when
// needed. It plays for its length in unscaled frame time, its pictures following that clock and its
// sound played beside them on the session's audio output, and then ends; a file that cannot be played
// ends at once with an error. Ended is raised once for each end, an error's included. Main thread only.
class MoviePlayback {
public:
    // The engine's player, which decodes the movie file's pictures and sound (LibavMoviePlayback).
    static std::unique_ptr<MoviePlayback> Create();

    virtual ~MoviePlayback() = default;

    // Stops what plays and names the next movie; nothing is read until it is prepared.
    virtual void Open(const std::string& path) = 0;
    virtual void Prepare() = 0;
    // From the start after an end; does nothing after an error, until the next Open or Stop.
    virtual void Play() = 0;
    virtual void Pause(bool paused) = 0;
    // Back to the start, with no end raised.
    virtual void Stop() = 0;

    virtual MovieStatus Status() const = 0;
    virtual const std::string& Error() const = 0;
    virtual double Time() const = 0;    // seconds played
    virtual double Length() const = 0;  // 0 until prepared
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;  // clamped to [0, 1]
    // The volume group the movie's sound plays in; none is the master volume alone.
    virtual const std::string& Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual Signal<>& Ended() = 0;

    // The picture to show now, for a material or a widget: the movie's frame once it is prepared, and a
    // black picture before that, after an error, and for a movie that has none to show.
    virtual std::shared_ptr<Texture> FrameTexture() const = 0;
};

}  // namespace Engine
