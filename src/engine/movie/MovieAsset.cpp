/*
 * Builds a movie from a JSON description and an optional poster picture. Problems with the
 * description come back as a null movie with an error text, whereas a missing or refused poster
 * still gives a movie, with a null poster.
 */
#include "engine/movie/MovieAsset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A named poster's place, or none (logged) when the name would lead out of the movie's folder.
std::optional<fs::path> namedPosterPath(const fs::path& movie, const nlohmann::json& name) {
    if (!name.is_string()) {
        Log::Error("A movie's poster is named by a path: " + movie.string());
        return std::nullopt;
    }
    const fs::path relative(name.get<std::string>());
    // Judged by the path's text alone: "art/intro.png" passes, while "/intro.png" and
    // "art/../intro.png" are refused, the latter even though it would end up inside the folder.
    const bool leaves =
        relative.empty() || relative.has_root_path() ||
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    if (leaves) {
        Log::Error("A movie's poster must lie in the movie's folder: " + relative.string() + " for " +
                   movie.string());
        return std::nullopt;
    }
    return movie.parent_path() / relative;
}

std::shared_ptr<Texture> posterOf(const fs::path& movie, const nlohmann::json& description) {
    // A named poster settles the matter: if it is refused or cannot be loaded, the PNG beside the
    // movie is not tried.
    if (description.contains("poster")) {
        std::optional<fs::path> named = namedPosterPath(movie, description["poster"]);
        return named ? Texture::FromFile(*named) : nullptr;
    }
    fs::path beside = movie;
    beside.replace_extension(".png");
    std::error_code error;
    // With the error code, a failed lookup gives false here and does not throw.
    return fs::is_regular_file(beside, error) ? Texture::FromFile(beside) : nullptr;
}

}  // namespace

MovieAsset::Loaded MovieAsset::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {nullptr, "movie file cannot be read: " + path};
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, caught
    // below.
    const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
    // The order matters: the value is known to be an object with a length before the length is
    // indexed. 12 and 12.5 are accepted, the string "12.5" is not.
    if (description.is_discarded() || !description.is_object() || !description.contains("length") ||
        !description["length"].is_number()) {
        return {nullptr, "movie file gives no length: " + path};
    }
    auto movie =
        std::make_shared<MovieAsset>(description["length"].get<double>(), posterOf(path, description));
    movie->SetPath(path);
    movie->SetName(fs::path(path).stem().string());
    return {std::move(movie), {}};
}

}  // namespace Engine
