#pragma once

#include <memory>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/movie/MovieAsset.h"
#include "engine/movie/MoviePlayback.h"

namespace Engine {

// The player while the engine decodes no video: it runs a movie for the length its file gives and
// shows its poster, or black. A file that is missing, gives no length, or a length of 0 or less is an
// error.
class PosterMoviePlayback : public MoviePlayback {
public:
    PosterMoviePlayback();
    ~PosterMoviePlayback() override;
    PosterMoviePlayback(const PosterMoviePlayback&) = delete;
    PosterMoviePlayback& operator=(const PosterMoviePlayback&) = delete;

    void Open(const std::string& path) override;
    void Prepare() override;
    void Play() override;
    void Pause(bool paused) override;
    void Stop() override;

    MovieStatus Status() const override { return status_; }
    const std::string& Error() const override { return error_; }
    double Time() const override { return time_; }
    double Length() const override { return movie_ ? movie_->Length() : 0.0; }
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override;
    Signal<>& Ended() override { return ended_; }
    std::shared_ptr<Texture> FrameTexture() const override;

private:
    void advance(double seconds);
    void fail(std::string error);
    void watchFrames(bool watch);

    std::string path_;
    std::shared_ptr<MovieAsset> movie_;
    MovieStatus status_ = MovieStatus::None;
    std::string error_;
    double time_ = 0.0;
    float volume_ = 1.0f;
    bool playWhenReady_ = false;
    Loop::HookId frameHook_ = 0;
    Signal<> ended_;
    std::shared_ptr<Texture> black_;
};

}  // namespace Engine
