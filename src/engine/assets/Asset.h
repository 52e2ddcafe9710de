#pragma once

#include <string>

namespace Engine {

// Base of everything the resources registry hands out: object templates, pictures, text and so on. Its
// name is the object name that screens look assets up by; registering an unnamed asset names it after
// the last part of its path.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string path_;
    std::string name_;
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
