#include "engine/movie/PosterMoviePlayback.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/render/Texture.h"

namespace Engine {

PosterMoviePlayback::PosterMoviePlayback() : black_(std::make_shared<Texture>(1, 1, Color32{0, 0, 0, 255})) {}

PosterMoviePlayback::~PosterMoviePlayback() {
    watchFrames(false);
}

void PosterMoviePlayback::Open(const std::string& path) {
    Stop();
    path_ = path;
    movie_.reset();
    error_.clear();
}

void PosterMoviePlayback::Prepare() {
    if (status_ != MovieStatus::None) {
        return;
    }
    if (!movie_) {
        MovieAsset::Loaded loaded = MovieAsset::FromFile(path_);
        if (!loaded.movie) {
            fail(std::move(loaded.error));
            return;
        }
        movie_ = std::move(loaded.movie);
    }
    if (movie_->Length() <= 0.0) {
        fail("movie has no length to play: " + path_);
        return;
    }
    status_ = MovieStatus::Preparing;
    watchFrames(true);
}

void PosterMoviePlayback::Play() {
    switch (status_) {
        case MovieStatus::None:
            playWhenReady_ = true;
            Prepare();
            break;
        case MovieStatus::Preparing:
            playWhenReady_ = true;
            break;
        case MovieStatus::Ended:
            time_ = 0.0;
            [[fallthrough]];
        case MovieStatus::Ready:
        case MovieStatus::Paused:
            status_ = MovieStatus::Playing;
            watchFrames(true);
            break;
        case MovieStatus::Playing:
        case MovieStatus::Error:
            break;
    }
}

void PosterMoviePlayback::Pause(bool paused) {
    if (paused && status_ == MovieStatus::Playing) {
        status_ = MovieStatus::Paused;
    } else if (!paused && status_ == MovieStatus::Paused) {
        status_ = MovieStatus::Playing;
    }
}

void PosterMoviePlayback::Stop() {
    watchFrames(false);
    status_ = MovieStatus::None;
    time_ = 0.0;
    playWhenReady_ = false;
}

void PosterMoviePlayback::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

std::shared_ptr<Texture> PosterMoviePlayback::FrameTexture() const {
    const bool showing = status_ != MovieStatus::None && status_ != MovieStatus::Error;
    return showing && movie_ && movie_->Poster() ? movie_->Poster() : black_;
}

void PosterMoviePlayback::advance(double seconds) {
    if (status_ == MovieStatus::Preparing) {
        // Preparing takes the frame; playing time counts from the next one.
        status_ = playWhenReady_ ? MovieStatus::Playing : MovieStatus::Ready;
        playWhenReady_ = false;
        watchFrames(status_ == MovieStatus::Playing);
        return;
    }
    if (status_ != MovieStatus::Playing) {
        return;
    }
    time_ = std::min(time_ + seconds, movie_->Length());
    if (time_ >= movie_->Length()) {
        status_ = MovieStatus::Ended;
        watchFrames(false);
        // Last: a listener may destroy this player.
        ended_.Emit();
    }
}

void PosterMoviePlayback::fail(std::string error) {
    watchFrames(false);
    status_ = MovieStatus::Error;
    error_ = std::move(error);
    time_ = 0.0;
    playWhenReady_ = false;
    ended_.Emit();
}

void PosterMoviePlayback::watchFrames(bool watch) {
    if (watch && frameHook_ == 0) {
        frameHook_ = Loop::AddHook(FramePhase::EarlyUpdate, [this] {
            advance(static_cast<double>(Engine::Time::UnscaledDeltaTime()));
        });
    } else if (!watch && frameHook_ != 0) {
        Loop::RemoveHook(frameHook_);
        frameHook_ = 0;
    }
}

}  // namespace Engine
