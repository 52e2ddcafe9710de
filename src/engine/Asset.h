#pragma once

#include <string>

namespace Engine {

// Base of everything the resources registry hands out: object templates, pictures, text and so on.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

// Bytes or text shipped with the application.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& Text() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace Engine
