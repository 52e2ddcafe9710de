#include "engine/movie/MovieAsset.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {

MovieAsset::Loaded MovieAsset::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {nullptr, "movie file cannot be read: " + path};
    }
    const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
    if (description.is_discarded() || !description.is_object() || !description.contains("length") ||
        !description["length"].is_number()) {
        return {nullptr, "movie file gives no length: " + path};
    }
    auto movie = std::make_shared<MovieAsset>(description["length"].get<double>());
    movie->SetPath(path);
    movie->SetName(std::filesystem::path(path).stem().string());
    return {std::move(movie), {}};
}

}  // namespace Engine
