#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class Texture;

// A movie as the engine's player knows it: its length and the picture shown while it plays (none shows
// black). The player decodes no video; a movie file is a small JSON object giving its length in
// seconds and, if it likes, its poster: {"length": 12.5, "poster": "intro_poster.png"}. A poster is
// named by its path from the movie's folder and must lie inside it (movie files come with downloaded
// packages, so one naming a file elsewhere does not get it); without one named, a PNG beside the movie
// file with the movie's name (intro.png for intro.usm) is its poster. A poster that cannot be read is
// logged and the movie plays in black.
class MovieAsset : public Asset {
public:
    struct Loaded {
        std::shared_ptr<MovieAsset> movie;
        std::string error;  // why there is no movie
    };

    explicit MovieAsset(double lengthSeconds, std::shared_ptr<Texture> poster = nullptr)
        : length_(lengthSeconds), poster_(std::move(poster)) {}

    // Named after the file's name without its extension.
    static Loaded FromFile(const std::string& path);

    double Length() const { return length_; }
    const std::shared_ptr<Texture>& Poster() const { return poster_; }

private:
    double length_;
    std::shared_ptr<Texture> poster_;
};

}  // namespace Engine
