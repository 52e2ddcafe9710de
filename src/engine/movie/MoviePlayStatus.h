#pragma once

#include <cstdint>

#include "engine/movie/MoviePlayback.h"

namespace Engine {

// A movie component's status as games number it. The player prepares a movie within a frame, so the
// header and preparation steps show as Prep; a paused movie is still Playing.
enum class MoviePlayStatus : std::int32_t {
    Stop = 0,
    DecHeader = 1,
    WaitPrep = 2,
    Prep = 3,
    Ready = 4,
    Playing = 5,
    PlayEnd = 6,
    Error = 7,
    StopProcessing = 8,
};

constexpr MoviePlayStatus PlayStatusOf(MovieStatus status) {
    switch (status) {
        case MovieStatus::None:
            return MoviePlayStatus::Stop;
        case MovieStatus::Preparing:
            return MoviePlayStatus::Prep;
        case MovieStatus::Ready:
            return MoviePlayStatus::Ready;
        case MovieStatus::Playing:
        case MovieStatus::Paused:
            return MoviePlayStatus::Playing;
        case MovieStatus::Ended:
            return MoviePlayStatus::PlayEnd;
        case MovieStatus::Error:
            return MoviePlayStatus::Error;
    }
    return MoviePlayStatus::Error;
}

}  // namespace Engine
