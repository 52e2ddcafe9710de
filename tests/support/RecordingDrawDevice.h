#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawDevice.h"

namespace TestSupport {

// Keeps what each batch brought as the device was given it (in world units when drawn with the
// identity map), drawing nothing.
class RecordingDrawDevice final : public Engine::DrawDevice {
public:
    struct Batch {
        const Engine::Texture* texture;
        std::vector<Engine::Vertex> vertices;
    };

    int Width() const override { return 64; }
    int Height() const override { return 64; }
    void BeginView(const Engine::Rect&, std::optional<Engine::Color>) override {}
    void DrawGeometry(const Engine::Texture* texture, Engine::BlendMode,
                      std::span<const Engine::Vertex> vertices, std::span<const int>) override {
        batches.push_back({texture, {vertices.begin(), vertices.end()}});
    }
    std::shared_ptr<Engine::Texture> ReadPixels(const Engine::Rect&) override { return nullptr; }

    std::vector<Batch> batches;
};

}  // namespace TestSupport
