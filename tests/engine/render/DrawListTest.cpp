#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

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
