#pragma once

#include <memory>

namespace Engine {

// The font library (SDL_ttf over FreeType) stays started while anything uses it. The current session
// holds one use, and every open font holds one, so a font that outlives its session (one kept by the
// resources registry, say) closes its faces before the library is shut down rather than after. The
// library needs no video subsystem, so fonts are read the same way headless.
class FontLibrary {
public:
    // None, with a logged error, when the library cannot start.
    static std::shared_ptr<FontLibrary> Acquire();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    FontLibrary() = default;
};

}  // namespace Engine
