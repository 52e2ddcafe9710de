/*
 * Loads a MovieAsset and gives its poster as the picture, leaving states and clock to
 * TimedMoviePlayback.
 */
#include "engine/movie/PosterMoviePlayback.h"

#include "engine/render/Texture.h"

namespace Engine {

PosterMoviePlayback::PosterMoviePlayback() : black_(std::make_shared<Texture>(1, 1, Color32{0, 0, 0, 255})) {}

bool PosterMoviePlayback::load(std::string& error) {
    MovieAsset::Loaded read = MovieAsset::FromFile(Path());
    if (!read.movie) {
        error = std::move(read.error);
        return false;
    }
    movie_ = std::move(read.movie);
    return true;
}

// Stop keeps the asset loaded, so the status is tested too: a stopped movie shows black, an ended
// one its poster.
std::shared_ptr<Texture> PosterMoviePlayback::FrameTexture() const {
    const bool showing = Status() != MovieStatus::None && Status() != MovieStatus::Error;
    return showing && movie_ && movie_->Poster() ? movie_->Poster() : black_;
}

}  // namespace Engine
