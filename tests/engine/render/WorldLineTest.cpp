/*
 * Checks how a world line turns its points into a strip of textured vertices. The fixture builds a
 * line of three unevenly spaced points, and its draw helper emits the line into a draw list and
 * plays that list into a device which records what it is given instead of drawing. The tests then
 * read the recorded textures and vertices, so they have to draw before they look.
 */
#include "engine/render/WorldLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/DrawDevice.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {
namespace WorldLineTests {

// Keeps the vertices and texture of the batches it is given.
class KeptBatches : public Engine::DrawDevice {
public:
    int Width() const override { return 64; }
    int Height() const override { return 64; }
    void BeginView(const Engine::Rect&, std::optional<Engine::Color>) override {}
    void DrawGeometry(const Engine::Texture* texture, Engine::BlendMode, std::span<const Engine::Vertex> vertices,
                      std::span<const int>) override {
        // Textures pile up over all batches, while the vertices are replaced by each new one. The
        // tests first assert a single texture, which shows that the kept vertices are the whole
        // line.
        textures.push_back(texture);
        kept.assign(vertices.begin(), vertices.end());
    }
    std::shared_ptr<Engine::Texture> ReadPixels(const Engine::Rect&) override { return nullptr; }

    std::vector<const Engine::Texture*> textures;
    std::vector<Engine::Vertex> kept;
};

class WorldLineTest : public TestSupport::EngineFixture {
protected:
    // Three points along x, the middle one three quarters of the way.
    Engine::WorldLine* NewLine() {
        auto* line = Engine::SceneObject::Create("line")->AddComponent<Engine::WorldLine>();
        line->SetPositions({{0, 0, 0}, {3, 0, 0}, {4, 0, 0}});
        line->SetStartWidth(2.0f);
        line->SetEndWidth(2.0f);
        return line;
    }

    // Returns a reference into the device, so a second call overwrites what the first one
    // returned. Without the Clear that second call would draw the earlier entries again.
    const std::vector<Engine::Vertex>& Drawn(Engine::WorldLine& line) {
        list.Clear();
        line.Emit(list, Engine::DrawOrder::Plain(0, 0));
        list.Draw(device, Engine::Affine2D::Identity());
        return device.kept;
    }

    Engine::DrawList list;
    KeptBatches device;
};

// The texture is laid along the strip by distance, not by point count, so that a line texture keeps its
// look on a line whose points are unevenly spaced.
TEST_F(WorldLineTest, TheMaterialsTextureRunsAlongTheStripByDistanceAndAcrossItFromLeftToRight) {
    auto picture = std::make_shared<Engine::Texture>(4, 4);
    auto material = std::make_shared<Engine::Material>();
    material->SetMainTexture(picture);
    Engine::WorldLine* line = NewLine();
    line->SetSharedMaterial(material);

    const std::vector<Engine::Vertex>& drawn = Drawn(*line);

    ASSERT_EQ(device.textures.size(), 1u);
    EXPECT_EQ(device.textures[0], picture.get());
    ASSERT_EQ(drawn.size(), 6u);
    // The segments are 3 and 1 long, so the middle point lies at 3 / 4 = 0.75. Spacing by point
    // count would give 0.5 there.
    const float along[] = {0.0f, 0.75f, 1.0f};
    // Each point gives two vertices, left then right: point 1 owns entries 2 and 3.
    for (size_t point = 0; point < 3; ++point) {
        const Engine::Vertex& left = drawn[2 * point];
        const Engine::Vertex& right = drawn[2 * point + 1];
        EXPECT_FLOAT_EQ(left.uv.x, along[point]) << point;
        EXPECT_FLOAT_EQ(right.uv.x, along[point]) << point;
        EXPECT_FLOAT_EQ(left.uv.y, 0.0f) << point;
        EXPECT_FLOAT_EQ(right.uv.y, 1.0f) << point;
        EXPECT_GT(left.position.y, right.position.y) << "going along +x, the left side is above";
    }
}

TEST_F(WorldLineTest, AMaterialWithoutATextureDrawsPlainColour) {
    // No material is set here, so the line draws with what it has by default: still one batch, but
    // with a null texture.
    Engine::WorldLine* line = NewLine();
    Drawn(*line);
    ASSERT_EQ(device.textures.size(), 1u);
    EXPECT_EQ(device.textures[0], nullptr);
}

}  // namespace WorldLineTests
}  // namespace
