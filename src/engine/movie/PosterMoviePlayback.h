#pragma once

#include <memory>

#include "engine/movie/MovieAsset.h"
#include "engine/movie/TimedMoviePlayback.h"

namespace Engine {

// The player for tests that need no decoder: it runs a movie for the length its file (MovieAsset)
// gives and shows its poster, or black, and plays no sound. A file that is missing, gives no length,
// or a length of 0 or less is an error.
class PosterMoviePlayback : public TimedMoviePlayback {
public:
    PosterMoviePlayback();

    double Length() const override { return movie_ ? movie_->Length() : 0.0; }
    std::shared_ptr<Texture> FrameTexture() const override;

private:
    bool load(std::string& error) override;
    bool loaded() const override { return movie_ != nullptr; }
    void unload() override { movie_.reset(); }
    void show(double /*time*/) override {}

    std::shared_ptr<MovieAsset> movie_;
    std::shared_ptr<Texture> black_;
};

}  // namespace Engine
