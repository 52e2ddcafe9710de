#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Pictures shipped as a folder of PNG files. Each file is registered with Resources under
// "<resource folder>/<file name without extension>", both as a Texture and as a Sprite of the whole
// texture (which shares that texture); both load on first use.
class PictureFolder {
public:
    // Returns how many pictures were registered; a folder that cannot be read registers none and
    // logs an error.
    static int Register(const std::filesystem::path& directory, const std::string& resourceFolder);
};

}  // namespace Engine
