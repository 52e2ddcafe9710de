/*
 * Picks LibavMoviePlayback as the player that MoviePlayback::Create hands out.
 */
#include "engine/movie/MoviePlayback.h"

#include "engine/movie/LibavMoviePlayback.h"

namespace Engine {

std::unique_ptr<MoviePlayback> MoviePlayback::Create() {
    return std::make_unique<LibavMoviePlayback>();
}

}  // namespace Engine
