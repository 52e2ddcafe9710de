/*
 * Draws batches of triangles through one SDL renderer and reads pictures back from it. BeginView
 * clips to a view; DrawGeometry then finds the texture's copy for this device and sends the batch
 * on, either whole to drawTriangles or, for a textured batch on a software renderer, through
 * drawPiecewise, which turns upright rectangles into rectangle copies. deviceTexture makes the
 * copies and keeps them up to date. A copy is held by its Texture and may outlive the device, so
 * it watches life_ to learn whether its SDL texture still exists.
 */
#include "engine/backend/sdl/SdlDrawDevice.h"

#include <algorithm>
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
// deviceTexture and ReadPixels give SDL a row length of width * 4 bytes, which fits the pixels
// only at this size.
static_assert(sizeof(Color32) == 4, "pixels are 32-bit RGBA");

// A Texture's pixels as an SDL texture of one device. It remembers the device's address and holds
// its life weakly, so it neither keeps the device alive nor mistakes another for it.
class SdlTextureCopy final : public Texture::DeviceCopy {
public:
    SdlTextureCopy(SDL_Texture* texture, const void* device, std::weak_ptr<int> deviceLife)
        : texture(texture), device(device), deviceLife_(std::move(deviceLife)) {}
    ~SdlTextureCopy() override {
        // SDL_DestroyRenderer frees the renderer's textures too, so once the device has ended this
        // pointer must not be used.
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
    // The Texture's revision last uploaded, compared in deviceTexture to skip pixels already
    // there.
    uint64_t revision = 0;
    // Empty until first set, so the first use always differs and sets the scale mode.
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
    // Reached only by a value outside the enum, which is drawn like Alpha.
    return SDL_BLENDMODE_BLEND;
}

// Two triangles that together make an upright rectangle drawn with an unturned part of the texture,
// evenly coloured: what a rectangle copy draws the same.
struct UprightQuad {
    // In whole pixels of the output; the source is in whole pixels of the texture.
    SDL_Rect destination;
    SDL_Rect source;
    SDL_RendererFlip flip;
    Color32 color;
};

bool sameCorner(const Vertex& a, const Vertex& b) {
    return a.position == b.position;
}

// None means only that the pair stays triangles. Take corners (0,0), (10,0), (10,20), (0,20), with
// texture coordinates from 0 to 1 in the same layout and indices 0 1 2 and 0 2 3. Corner 3 is the
// one added, corner 2 lies across from corner 0, and a 64x64 texture gives source 0,0,64,64 and
// destination 0,0,10,20 without a flip.
std::optional<UprightQuad> uprightQuad(std::span<const Vertex> vertices, const int* first, const int* second,
                                       int textureWidth, int textureHeight) {
    // The second triangle must add exactly one corner to the first, opposite the one it leaves out.
    int corners[4] = {first[0], first[1], first[2], -1};
    int shared = 0;
    for (int k = 0; k < 3; ++k) {
        const int* end = first + 3;
        if (std::find(first, end, second[k]) != end) {
            ++shared;
        } else {
            corners[3] = second[k];
        }
    }
    // Three shared corners would be the same triangle again, and fewer than two leave more than
    // one new corner.
    if (shared != 2 || corners[3] < 0) {
        return std::nullopt;
    }
    const Vertex& v0 = vertices[static_cast<size_t>(corners[0])];
    float x0 = v0.position.x;
    float y0 = v0.position.y;
    float u0 = v0.uv.x;
    float w0 = v0.uv.y;
    // The corner across from v0 holds the other x and the other y.
    const Vertex* across = nullptr;
    for (int k = 1; k < 4; ++k) {
        const Vertex& v = vertices[static_cast<size_t>(corners[k])];
        if (v.position.x != x0 && v.position.y != y0) {
            across = &v;
        }
    }
    // A flat shape, with all its corners at one x or one y, has no such corner.
    if (!across) {
        return std::nullopt;
    }
    float x1 = across->position.x;
    float y1 = across->position.y;
    float u1 = across->uv.x;
    float w1 = across->uv.y;
    // Position and texture coordinate must go together on each axis: a corner at x0 carries u0,
    // one at x1 carries u1. A texture turned by a quarter fails here, because its u changes along
    // y.
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = vertices[static_cast<size_t>(corners[k])];
        bool onX = (v.position.x == x0 && v.uv.x == u0) || (v.position.x == x1 && v.uv.x == u1);
        bool onY = (v.position.y == y0 && v.uv.y == w0) || (v.position.y == y1 && v.uv.y == w1);
        // A rectangle copy has a single tint, so differing corner colours are refused too, as is
        // another corner lying on v0.
        if (!onX || !onY || !(v.color == v0.color) || (k > 0 && sameCorner(v, v0))) {
            return std::nullopt;
        }
    }
    // Coordinates beyond 0 to 1 reach past the texture's edges, which a source rectangle cannot
    // express.
    if (u0 < 0 || u0 > 1 || u1 < 0 || u1 > 1 || w0 < 0 || w0 > 1 || w1 < 0 || w1 > 1) {
        return std::nullopt;
    }
    // The texture runs the other way along an axis where its coordinate falls as the position grows.
    bool flipX = (x1 > x0) != (u1 > u0);
    bool flipY = (y1 > y0) != (w1 > w0);
    // The smaller coordinate is the source's left or top edge whichever way the texture runs; the
    // flips alone carry the direction. With u from 0.25 to 0.5 on a texture 64 wide, the source
    // starts at 16 and is 32 - 16 = 16 wide.
    float su = std::min(u0, u1) * static_cast<float>(textureWidth);
    float sv = std::min(w0, w1) * static_cast<float>(textureHeight);
    int sx = static_cast<int>(std::lround(su));
    int sy = static_cast<int>(std::lround(sv));
    SDL_Rect source{sx, sy,
                    static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(textureWidth))) - sx,
                    static_cast<int>(std::lround(std::max(w0, w1) * static_cast<float>(textureHeight))) - sy};
    // Edges round to whole pixels on their own, so that quads sharing an edge meet without a gap.
    int left = static_cast<int>(std::lround(std::min(x0, x1)));
    int top = static_cast<int>(std::lround(std::min(y0, y1)));
    // Two quads meeting at 10.4, spanning 0 to 10.4 and 10.4 to 20.8, become 0 to 10 and 10 to 21,
    // so their widths are 10 and 11.
    SDL_Rect destination{left, top, static_cast<int>(std::lround(std::max(x0, x1))) - left,
                         static_cast<int>(std::lround(std::max(y0, y1))) - top};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return UprightQuad{destination, source, static_cast<SDL_RendererFlip>(flip), v0.color};
}

// Rounds the edges rather than the size, as uprightQuad does, so that neighbouring views meet too:
// edges at 10.4 and 20.6 give a left of 10 and a width of 11.
SDL_Rect sdlRect(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.XMax())) - x0,
            static_cast<int>(std::lround(r.YMax())) - y0};
}

}  // namespace

// A renderer that cannot be queried counts as not software, and its batches go out whole as
// triangles.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Takes over the renderer, which the destructor destroys.
SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

SdlDrawDevice::~SdlDrawDevice() {
    // Tells the copies still held by Textures that their SDL textures are gone, since those are
    // freed with the renderer.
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
    // The clip stays set on the renderer, so the batches that follow are held to this view as
    // well.
    SDL_RenderSetClipRect(renderer_, &rect);
    if (clear) {
        Color32 c = Color32::From(*clear);
        // Without blending, the clear colour replaces what is there, alpha included; a half-clear
        // colour would otherwise let the old picture show through.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
    }
}

void SdlDrawDevice::DrawGeometry(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    // Without a texture, or when its copy cannot be made, the batch is drawn in its vertex colours
    // alone.
    SDL_Texture* sdlTexture = texture ? deviceTexture(*texture) : nullptr;
    if (sdlTexture) {
        // SDL takes the blend mode from the texture when there is one and from the renderer's draw
        // state otherwise, so the mode has to be set on the one in use.
        SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
    if (software_ && sdlTexture) {
        drawPiecewise(sdlTexture, *texture, vertices, indices);
    } else {
        drawTriangles(sdlTexture, vertices, indices);
    }
    // Counts one for the batch, however many SDL calls it was split into.
    countGeometryCall();
}

// Goes through the triangles in order, gathering those that form no quad with their successor and
// drawing them before the next quad is copied. That keeps the batch's own order, on which blended
// overlaps depend.
void SdlDrawDevice::drawPiecewise(SDL_Texture* texture, const Texture& source,
                                  std::span<const Vertex> vertices, std::span<const int> indices) {
    // The last call's triangles are still in here. Clearing keeps the memory for reuse.
    pendingTriangles_.clear();
    size_t i = 0;
    // Moves on by one triangle, or by two after a quad. With 9 indices, a lone triangle and then a
    // quad, the pair at 0 fails, the pair at 3 is copied and i ends at 9.
    for (; i + 6 <= indices.size(); i += 3) {
        auto quad = uprightQuad(vertices, &indices[i], &indices[i + 3], source.Width(), source.Height());
        if (!quad) {
            pendingTriangles_.insert(pendingTriangles_.end(), &indices[i], &indices[i] + 3);
            continue;
        }
        drawTriangles(texture, vertices, pendingTriangles_);
        pendingTriangles_.clear();
        SDL_SetTextureColorMod(texture, quad->color.r, quad->color.g, quad->color.b);
        SDL_SetTextureAlphaMod(texture, quad->color.a);
        SDL_RenderCopyEx(renderer_, texture, &quad->source, &quad->destination, 0.0, nullptr, quad->flip);
        i += 3;
    }
    // Fewer than six indices are left, too few for a pair, so a last triangle joins the gathered
    // ones.
    pendingTriangles_.insert(pendingTriangles_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                             indices.end());
    drawTriangles(texture, vertices, pendingTriangles_);
}

// The vertex colours tint the triangles; the rectangle copies' tint must not add to them.
void SdlDrawDevice::drawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    // Common between two quads in a row, when nothing was gathered.
    if (indices.empty()) {
        return;
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // The indices count from the start of the batch's vertices, so the whole span goes along even
    // when only some triangles are drawn.
    if (SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Log::Error(std::string("Drawing a batch failed: ") + SDL_GetError());
    }
}

std::shared_ptr<Texture> SdlDrawDevice::ReadPixels(const Rect& deviceRect) {
    SDL_Rect whole{0, 0, Width(), Height()};
    SDL_Rect wanted = sdlRect(deviceRect);
    SDL_Rect rect{};
    // The picture is cut to the output and may be smaller than asked: columns 90 to 110 of an
    // output 100 wide give 10 columns. A rectangle wholly outside gives an empty texture.
    if (!SDL_IntersectRect(&wanted, &whole, &rect)) {
        return std::make_shared<Texture>(0, 0);
    }
    std::vector<Color32> pixels(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), rect.w * 4) != 0) {
        Log::Error(std::string("Reading the picture back failed: ") + SDL_GetError());
    }
    return std::make_shared<Texture>(rect.w, rect.h, std::move(pixels));
}

// Makes the copy if this device has none, then uploads the pixels and sets the filter only where
// they differ from what the copy last had. The SDL texture returned belongs to the copy, so
// callers must not destroy it.
SDL_Texture* SdlDrawDevice::deviceTexture(const Texture& texture) {
    // Null when there is no copy yet or it is of another kind; a copy made for another device, or
    // for one that has ended, is replaced below.
    auto* copy = dynamic_cast<SdlTextureCopy*>(texture.GetDeviceCopy());
    if (!copy || !copy->BelongsTo(this)) {
        // SDL refuses a texture without width or height, so an empty Texture gets at least one
        // pixel each way; the upload below is skipped for it.
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              std::max(1, texture.Width()), std::max(1, texture.Height()));
        if (!made) {
            Log::Error("Cannot make a texture for " + texture.Name() + ": " + SDL_GetError());
            return nullptr;
        }
        auto owned = std::make_unique<SdlTextureCopy>(made, this, life_);
        // Taken before ownership passes to the Texture; the move hands over the pointer and leaves
        // the object where it is.
        copy = owned.get();
        texture.SetDeviceCopy(std::move(owned));
    }
    if (copy->revision != texture.Revision() && texture.Width() > 0 && texture.Height() > 0) {
        // Any new revision uploads the whole picture, in rows of width * 4 bytes.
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
