#pragma once

#include <filesystem>

#include "engine/device/ApplicationFolders.h"

namespace AssetsTests {

// Where the application carries its sound: the configuration and the built-in banks.
inline std::filesystem::path CarriedSound() {
    return std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "Viz";
}

// Puts the built content's configuration and built-in banks where the application carries them.
inline void CarryBuiltInSound() {
    std::filesystem::create_directories(CarriedSound());
    std::filesystem::copy(
        std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / "Viz", CarriedSound(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace AssetsTests
