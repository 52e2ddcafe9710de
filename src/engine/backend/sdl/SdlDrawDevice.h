#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawDevice.h"

namespace Engine {

// Draws through an SDL renderer, which it owns. It keeps an SDL texture for every texture it has drawn,
// made on first use, uploaded again when the texture's pixels change, and dropped when the texture
// ends; the renderer's end frees those that are left. A batch is one geometry call, except on SDL's
// software renderer, which fills triangles one by one and pixel by pixel but copies rectangles several
// times faster: there the batch's upright, evenly coloured textured quads are copied as rectangles,
// and the triangles between them still go in geometry calls, in the batch's order.
class SdlDrawDevice final : public DrawDevice {
public:
    explicit SdlDrawDevice(SDL_Renderer* renderer);
    ~SdlDrawDevice() override;
    SdlDrawDevice(const SdlDrawDevice&) = delete;
    SdlDrawDevice& operator=(const SdlDrawDevice&) = delete;

    int Width() const override;
    int Height() const override;
    void BeginView(const Rect& deviceRect, std::optional<Color> clear) override;
    void DrawGeometry(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    std::shared_ptr<Texture> ReadPixels(const Rect& deviceRect) override;

    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SDL_Texture* deviceTexture(const Texture& texture);
    void drawPiecewise(SDL_Texture* texture, const Texture& source, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    void drawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    bool software_;
    std::vector<int> pendingTriangles_;
    // Lets an SDL texture kept by a texture tell whether this renderer still lives.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Engine
