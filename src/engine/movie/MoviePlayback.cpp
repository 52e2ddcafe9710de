#include "engine/movie/MoviePlayback.h"

#include "engine/movie/PosterMoviePlayback.h"

namespace Engine {

std::unique_ptr<MoviePlayback> MoviePlayback::Create() {
    return std::make_unique<PosterMoviePlayback>();
}

}  // namespace Engine
