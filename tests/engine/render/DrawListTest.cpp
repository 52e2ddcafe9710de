#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "RenderFixture.h"
#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/RecordingDrawDevice.h"

namespace {
namespace DrawListTests {

using Engine::DrawList;
using Engine::DrawOrder;

class DrawListTest : public RenderTests::RenderFixture {};

// One triangle per item, its first vertex's x telling the item apart.
void addItem(DrawList& list, const DrawOrder& order, float tag, const Engine::Texture* texture = nullptr,
             const Engine::Material* material = nullptr) {
    list.Begin(order, texture, material);
    int a = list.AddVertex({{tag, 0}, {}, {}});
    int b = list.AddVertex({{tag, 1}, {}, {}});
    int c = list.AddVertex({{tag, 2}, {}, {}});
    list.AddTriangle(a, b, c);
}

std::vector<float> drawnTags(const DrawList& list) {
    std::vector<float> tags;
    for (const DrawList::Item& item : list.Items()) {
        tags.push_back(static_cast<float>(item.firstVertex) / 3.0f);
    }
    return tags;
}

TEST_F(DrawListTest, SortsByLayerThenOrderThenAsTheyCame) {
    DrawList list;
    addItem(list, DrawOrder::Plain(1, -50), 0);
    addItem(list, DrawOrder::Plain(0, 10), 1);
    addItem(list, DrawOrder::Plain(0, -3), 2);
    addItem(list, DrawOrder::Plain(0, 10), 3);
    addItem(list, DrawOrder::Plain(1, -60), 4);
    list.Sort();
    EXPECT_EQ(drawnTags(list), (std::vector<float>{2, 1, 3, 4, 0}));
}

// The group's items take the group's place together, in their own order inside it: an outside item
// between their own orders goes before or after the whole group.
TEST_F(DrawListTest, ASortingGroupsRenderersSortAsOneUnit) {
    Engine::SortingLayers::Set({"Default", "Front"});
    Engine::SceneObject* group = Engine::SceneObject::Create("group");
    auto* sortingGroup = group->AddComponent<Engine::SortingGroup>();
    sortingGroup->SetSortingOrder(5);
    Engine::SceneObject* nested = Engine::SceneObject::Create("nested", group->GetTransform());
    nested->AddComponent<Engine::SortingGroup>()->SetSortingOrder(-100);
    auto* low = RenderTests::AddSprite(nullptr, {}, "Default", -10, group->GetTransform());
    auto* high = RenderTests::AddSprite(nullptr, {}, "Front", 10, nested->GetTransform());
    auto* outside = RenderTests::AddSprite(nullptr, {}, "Default", 7);

    DrawOrder lowOrder = low->CurrentDrawOrder();
    DrawOrder highOrder = high->CurrentDrawOrder();
    EXPECT_EQ(lowOrder.order, 5);
    EXPECT_EQ(highOrder.order, 5);
    EXPECT_EQ(highOrder.layerRank, 0);
    EXPECT_EQ(highOrder.groupLayerRank, 1);
    EXPECT_EQ(lowOrder.group, highOrder.group);
    DrawList list;
    addItem(list, highOrder, 0);
    addItem(list, outside->CurrentDrawOrder(), 1);
    addItem(list, lowOrder, 2);
    list.Sort();
    EXPECT_EQ(drawnTags(list), (std::vector<float>{2, 0, 1}));

    // Moved above the outside item, the group is drawn after it, still as a whole.
    sortingGroup->SetSortingOrder(8);
    list.Clear();
    addItem(list, high->CurrentDrawOrder(), 0);
    addItem(list, outside->CurrentDrawOrder(), 1);
    addItem(list, low->CurrentDrawOrder(), 2);
    list.Sort();
    EXPECT_EQ(drawnTags(list), (std::vector<float>{1, 2, 0}));

    // Disabled, it no longer groups.
    sortingGroup->SetEnabled(false);
    nested->GetComponent<Engine::SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(low->CurrentDrawOrder().order, -10);
    EXPECT_EQ(low->CurrentDrawOrder().group, 0u);
}

// Ties go by material and texture so that they batch (the additive material, made before the default
// one, first); the next item in the order joins a batch when it shares texture and material with it.
TEST_F(DrawListTest, NeighboursSharingTextureAndMaterialFormOneBatch) {
    auto t1 = std::make_shared<Engine::Texture>(1, 1);
    auto t2 = std::make_shared<Engine::Texture>(1, 1);
    auto glow = std::make_shared<Engine::Material>("additive");
    DrawList list;
    for (int i = 0; i < 4; ++i) {
        addItem(list, DrawOrder::Plain(0, 0), 0, i % 2 ? t1.get() : t2.get());
    }
    addItem(list, DrawOrder::Plain(0, 0), 0, t1.get(), glow.get());
    addItem(list, DrawOrder::Plain(0, 1), 0, t2.get());
    addItem(list, DrawOrder::Plain(0, 2), 0, t1.get());
    addItem(list, DrawOrder::Plain(0, 3), 0, t2.get());
    list.Sort();
    std::vector<int> batches;
    list.CountBatches(batches);
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3, 1, 1}));
}

// A renderer's passes are drawn in turn whatever their textures: a later pass on the first-made texture
// still comes after an earlier one on another.
TEST_F(DrawListTest, PassesAreDrawnInTurnBeforeTexturesAreWeighed) {
    auto first = std::make_shared<Engine::Texture>(1, 1);
    auto second = std::make_shared<Engine::Texture>(1, 1);
    DrawOrder face = DrawOrder::Plain(0, 0);
    face.pass = 2;
    DrawOrder shadow = DrawOrder::Plain(0, 0);
    DrawList list;
    addItem(list, face, 0, first.get());
    addItem(list, shadow, 1, second.get());
    addItem(list, shadow, 2, first.get());
    addItem(list, DrawOrder::Plain(0, -1), 3, first.get());
    list.Sort();
    EXPECT_EQ(drawnTags(list), (std::vector<float>{3, 2, 1, 0}));
}

// Five hundred sprites of one sheet over three textures, one order: three batches, three geometry calls.
TEST_F(DrawListTest, AFrameSendsOneGeometryCallPerBatch) {
    auto backend = Engine::OffscreenBackend::Create();
    Engine::SdlDrawDevice& device = backend->SdlDevice();
    Engine::Loop::SetBackend(std::move(backend));
    RenderTests::AddCamera();
    Engine::SpriteSheet sheet;
    for (int t = 0; t < 3; ++t) {
        auto texture = RenderTests::SolidPicture({255, 255, 255, 255}, 16, 16);
        for (int s = 0; s < 4; ++s) {
            sheet.Add(std::make_shared<Engine::Sprite>(texture,
                                                       Engine::Rect{4.0f * static_cast<float>(s), 0, 4, 4}));
        }
    }
    for (int i = 0; i < 500; ++i) {
        RenderTests::AddSprite(sheet.Sprites()[static_cast<size_t>(i) % sheet.Count()],
                               {static_cast<float>(i % 60 - 30), static_cast<float>(i / 60 * 6 - 30)});
    }
    Frames(1);
    uint64_t before = device.GeometryCalls();
    Frames(1);
    EXPECT_EQ(device.GeometryCalls() - before, 3u);
    EXPECT_EQ(Engine::Rendering::LastFrameBatches(), 3);
}

// A shader that shows each vertex's custom value as its alpha and keeps how many values each batch
// brought it.
std::shared_ptr<Engine::Material> customProbe(std::vector<size_t>& seen) {
    Engine::Shader::Register(Engine::Shader::ReadingCustom(
        "test/custom-alpha", Engine::BlendMode::Alpha,
        [&seen](const Engine::Material&, std::span<Engine::Vertex> vertices, std::span<const float> custom) {
            seen.push_back(custom.size());
            for (size_t i = 0; i < custom.size(); ++i) {
                vertices[i].color.a = static_cast<uint8_t>(custom[i] * 255.0f + 0.5f);
            }
        }));
    return std::make_shared<Engine::Material>("test/custom-alpha");
}

std::vector<uint8_t> alphas(const TestSupport::RecordingDrawDevice::Batch& batch) {
    std::vector<uint8_t> values;
    for (const Engine::Vertex& v : batch.vertices) {
        values.push_back(v.color.a);
    }
    return values;
}

// Custom values stay with their item through the sort and reach a shader that reads them lined up with
// the batch's vertices, 0 for a vertex given none (before the item's first value, or in a plain item of
// the batch). A batch with no values at all brings that shader none; a shader that reads none gets the
// vertices as they were given.
TEST_F(DrawListTest, CustomValuesTravelWithTheirItemsToTheShadersThatReadThem) {
    std::vector<size_t> seen;
    const auto probe = customProbe(seen);
    const Engine::Vertex corner{{0, 0}, {255, 255, 255, 200}, {}};
    DrawList list;
    list.Begin(DrawOrder::Plain(0, 2), nullptr, probe.get());
    list.AddQuad(corner, corner, corner, corner, 0.5f);
    addItem(list, DrawOrder::Plain(0, 0), 0, nullptr, probe.get());
    list.Begin(DrawOrder::Plain(0, 1), nullptr, probe.get());
    const int first = list.AddVertex(corner);
    list.AddVertex(corner, 0.25f);
    list.AddVertex(corner, 1.0f);
    list.AddTriangle(first, first + 1, first + 2);
    const auto& items = list.Items();
    EXPECT_EQ(std::vector<float>(list.CustomValues(items[2]).begin(), list.CustomValues(items[2]).end()),
              (std::vector<float>{0.0f, 0.25f, 1.0f}));
    EXPECT_TRUE(list.CustomValues(items[1]).empty());

    list.Sort();
    TestSupport::RecordingDrawDevice device;
    EXPECT_EQ(list.Draw(device, Engine::Affine2D::Identity()), 1);
    ASSERT_EQ(device.batches.size(), 1u);
    EXPECT_EQ(alphas(device.batches[0]), (std::vector<uint8_t>{0, 0, 0, 0, 64, 255, 128, 128, 128, 128}));

    list.Clear();
    addItem(list, DrawOrder::Plain(0, 0), 0, nullptr, probe.get());
    list.Begin(DrawOrder::Plain(0, 1), nullptr, nullptr);
    list.AddQuad(corner, corner, corner, corner, 0.5f);
    list.Sort();
    seen.clear();
    device.batches.clear();
    list.Draw(device, Engine::Affine2D::Identity());
    ASSERT_EQ(device.batches.size(), 2u);
    EXPECT_EQ(seen, (std::vector<size_t>{0u})) << "a cleared list keeps no values for the plain item";
    EXPECT_EQ(alphas(device.batches[1]), (std::vector<uint8_t>{200, 200, 200, 200})) << "the default shader";

    std::vector<Engine::Vertex> two{corner, corner};
    const std::vector<float> one{0.5f};
    probe->GetShader()->Apply(*probe, two, one);
    EXPECT_EQ(seen.back(), 0u) << "values that do not pair with the vertices are none";
}

// A renderer that throws while drawing is logged; the others are still drawn.
TEST_F(DrawListTest, ARendererThatThrowsIsLoggedAndTheRestAreDrawn) {
    class Faulty : public Engine::Renderer {
    public:
        void Emit(DrawList&, const DrawOrder&) override { throw std::runtime_error("no mesh"); }
    };
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera();
    Engine::SceneObject::Create("faulty")->AddComponent<Faulty>();
    RenderTests::AddSprite(Engine::Sprite::Whole(RenderTests::SolidPicture({0, 255, 0, 255}, 8, 8)), {0, 0});
    TestSupport::LogCapture log;
    auto picture = RenderTests::CaptureFrame();
    EXPECT_EQ(log.Count("no mesh"), 1u);
    EXPECT_EQ(picture->GetPixel(32, 32), (Engine::Color32{0, 255, 0, 255}));
}

// The picture is drawn after the late steps and read at the end of the frame: what a late step changes
// shows in the frame; what an end-of-frame hook changes waits for the next one.
TEST_F(DrawListTest, AFrameDrawsAfterTheLateStepsAndBeforeTheEndOfFrame) {
    class Recolour : public Engine::Component {
    public:
        Engine::WorldSprite* target = nullptr;
        void OnLateUpdate() override { target->SetColor({1, 0, 0, 1}); }
    };
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera();
    auto* sprite = RenderTests::AddSprite(
        Engine::Sprite::Whole(RenderTests::SolidPicture({255, 255, 255, 255}, 8, 8)), {0, 0});
    sprite->SetColor({0, 0, 1, 1});
    Engine::SceneObject::Create("late")->AddComponent<Recolour>()->target = sprite;
    bool laidOut = false;
    Engine::Loop::HookId layout =
        Engine::Loop::AddHook(Engine::FramePhase::Layout, [&] { laidOut = sprite->GetColor().r == 1; });
    Engine::Loop::HookId end = Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [sprite] {
        sprite->SetColor({0, 1, 0, 1});
    });
    auto picture = RenderTests::CaptureFrame();
    Engine::Loop::RemoveHook(layout);
    Engine::Loop::RemoveHook(end);
    EXPECT_TRUE(laidOut);
    EXPECT_EQ(picture->GetPixel(32, 32), (Engine::Color32{255, 0, 0, 255}));
}

}  // namespace DrawListTests
}  // namespace
