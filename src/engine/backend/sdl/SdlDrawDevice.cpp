#include "engine/backend/sdl/SdlDrawDevice.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "a batch's vertices go to SDL as they are");
static_assert(sizeof(Color32) == 4, "pixels are 32-bit RGBA");

class SdlTextureCopy final : public Texture::DeviceCopy {
public:
    SdlTextureCopy(SDL_Texture* texture, const void* device, std::weak_ptr<int> deviceLife)
        : texture(texture), device(device), deviceLife_(std::move(deviceLife)) {}
    ~SdlTextureCopy() override {
        if (!deviceLife_.expired()) {
            SDL_DestroyTexture(texture);
        }
    }
    SdlTextureCopy(const SdlTextureCopy&) = delete;
    SdlTextureCopy& operator=(const SdlTextureCopy&) = delete;

    // A new device may be made where an ended one was.
    bool BelongsTo(const void* owner) const { return owner == device && !deviceLife_.expired(); }

    SDL_Texture* texture;
    const void* device;
    uint64_t revision = 0;
    std::optional<FilterMode> filter;

private:
    std::weak_ptr<int> deviceLife_;
};

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect sdlRect(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.XMax())) - x0,
            static_cast<int>(std::lround(r.YMax())) - y0};
}

}  // namespace

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDrawDevice::~SdlDrawDevice() {
    life_.reset();
    SDL_DestroyRenderer(renderer_);
}

int SdlDrawDevice::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlDrawDevice::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

// Clearing fills the view's rectangle only: SDL's own clear would wipe the other cameras' views too.
void SdlDrawDevice::BeginView(const Rect& deviceRect, std::optional<Color> clear) {
    SDL_Rect rect = sdlRect(deviceRect);
    SDL_RenderSetClipRect(renderer_, &rect);
    if (clear) {
        Color32 c = Color32::From(*clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
    }
}

void SdlDrawDevice::DrawGeometry(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    SDL_Texture* sdlTexture = texture ? deviceTexture(*texture) : nullptr;
    if (sdlTexture) {
        SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Log::Error(std::string("Drawing a batch failed: ") + SDL_GetError());
    }
    countGeometryCall();
}

std::shared_ptr<Texture> SdlDrawDevice::ReadPixels(const Rect& deviceRect) {
    SDL_Rect whole{0, 0, Width(), Height()};
    SDL_Rect wanted = sdlRect(deviceRect);
    SDL_Rect rect{};
    if (!SDL_IntersectRect(&wanted, &whole, &rect)) {
        return std::make_shared<Texture>(0, 0);
    }
    std::vector<Color32> pixels(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), rect.w * 4) != 0) {
        Log::Error(std::string("Reading the picture back failed: ") + SDL_GetError());
    }
    return std::make_shared<Texture>(rect.w, rect.h, std::move(pixels));
}

SDL_Texture* SdlDrawDevice::deviceTexture(const Texture& texture) {
    auto* copy = dynamic_cast<SdlTextureCopy*>(texture.GetDeviceCopy());
    if (!copy || !copy->BelongsTo(this)) {
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              std::max(1, texture.Width()), std::max(1, texture.Height()));
        if (!made) {
            Log::Error("Cannot make a texture for " + texture.Name() + ": " + SDL_GetError());
            return nullptr;
        }
        auto owned = std::make_unique<SdlTextureCopy>(made, this, life_);
        copy = owned.get();
        texture.SetDeviceCopy(std::move(owned));
    }
    if (copy->revision != texture.Revision() && texture.Width() > 0 && texture.Height() > 0) {
        SDL_UpdateTexture(copy->texture, nullptr, texture.ReadPixels().data(), texture.Width() * 4);
        copy->revision = texture.Revision();
    }
    if (copy->filter != texture.Filter()) {
        SDL_SetTextureScaleMode(copy->texture, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                     : SDL_ScaleModeLinear);
        copy->filter = texture.Filter();
    }
    return copy->texture;
}

}  // namespace Engine
