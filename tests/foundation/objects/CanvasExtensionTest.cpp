#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "foundation/objects/CanvasExtension.h"
#include "support/EngineFixture.h"

namespace {
namespace CanvasPriorityTests {

using Brevant::Extensions::Objects::CanvasExtension;
using Mode = Engine::CanvasRenderMode;

// How one canvas of a pair is set up; a camera is made for a camera or world canvas with a depth.
struct Surface {
    Mode mode = Mode::ScreenOverlay;
    int order = 0;
    float depth = 0;
    bool camera = true;
    const char* layer = "Default";
    float plane = 100;
};

struct PriorityCase {
    const char* what;
    Surface mine, other;
    int sign;  // of ComparePriority(mine, other)
};

class CanvasExtensionTest : public TestSupport::EngineFixture {
protected:
    static Engine::Canvas* Make(const Surface& s) {
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(s.mode);
        canvas->SetSortingOrder(s.order);
        canvas->SetSortingLayerName(s.layer);
        canvas->SetPlaneDistance(s.plane);
        if (s.mode != Mode::ScreenOverlay && s.camera) {
            auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
            camera->SetDepth(s.depth);
            canvas->SetWorldCamera(camera);
        }
        return canvas;
    }
};

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST_F(CanvasExtensionTest, OverlaysBeforeCamerasBeforeWorldsAndWithinAModeByItsOwnRules) {
    Engine::SortingLayers::Set({"Default", "Front"});
    const Surface overlay{};
    const Surface camera{Mode::ScreenCamera};
    const Surface world{Mode::World};
    const PriorityCase cases[] = {
        {"overlay over camera", overlay, camera, 1},
        {"camera under overlay", camera, overlay, -1},
        {"camera over world", camera, world, 1},
        {"world under overlay", world, overlay, -1},
        {"two worlds", world, {Mode::World, 9, 5}, 0},
        {"overlays by order", {Mode::ScreenOverlay, 5}, {Mode::ScreenOverlay, 3}, 1},
        {"equal overlays", overlay, overlay, 0},
        {"a camera canvas without its camera is an overlay", {Mode::ScreenCamera, 2, 0, false}, overlay, 1},
        {"cameras by depth first", {Mode::ScreenCamera, 0, 2}, {Mode::ScreenCamera, 9, 1, true, "Front"}, 1},
        {"then by sorting layer", {Mode::ScreenCamera, 0, 1, true, "Front"}, {Mode::ScreenCamera, 9, 1}, 1},
        {"then by order", {Mode::ScreenCamera, 3, 1}, {Mode::ScreenCamera, 4, 1}, -1},
        {"then the nearer plane",
         {Mode::ScreenCamera, 3, 1, true, "Default", -50},
         {Mode::ScreenCamera, 3, 1},
         1},
        {"equal planes", {Mode::ScreenCamera, 3, 1, true, "Default", -100}, {Mode::ScreenCamera, 3, 1}, 0},
    };
    for (const PriorityCase& c : cases) {
        EXPECT_EQ(sign(CanvasExtension::ComparePriority(*Make(c.mine), *Make(c.other))), c.sign) << c.what;
    }
}

TEST_F(CanvasExtensionTest, AnOverlayComesInFrontOfItsPeersPassingOnesOfItsOwnOrder) {
    struct Case {
        const char* what;
        std::vector<int> peers;
        std::vector<int> ignore;
        int expected;
    };
    for (const Case& c :
         {Case{"a peer of the same order is passed", {3, 5}, {}, 6}, Case{"already in front", {3, 4}, {}, 5},
          Case{"an ignored order is skipped", {3, 9}, {9}, 5},
          Case{"the highest peer wins", {7, 2, 6}, {}, 8}}) {
        RestartSession();
        Engine::Canvas* mine = Make({.order = 5});
        for (int order : c.peers) {
            Make({.order = order});
        }
        CanvasExtension::ToFront(*mine, c.ignore);
        EXPECT_EQ(mine->SortingOrder(), c.expected) << c.what;
    }
}

TEST_F(CanvasExtensionTest, ACameraCanvasComesInFrontOfThoseOfItsCameraTakingTheirLayer) {
    Engine::SortingLayers::Set({"Default", "Popup"});
    Engine::Canvas* mine = Make({.mode = Mode::ScreenCamera, .order = 1});
    Engine::Canvas* peer = Make({.mode = Mode::ScreenCamera, .order = 4, .layer = "Popup"});
    peer->SetWorldCamera(mine->WorldCamera());
    // A canvas of another camera is no peer.
    Make({.mode = Mode::ScreenCamera, .order = 50, .layer = "Popup"});
    CanvasExtension::ToFront(*mine, {});
    EXPECT_EQ(mine->SortingOrder(), 5);
    EXPECT_EQ(mine->SortingLayerName(), "Popup");
}

TEST_F(CanvasExtensionTest, AWorldCanvasStaysAndTheFrontIsTheHighestOverlay) {
    Engine::Canvas* world = Make({.mode = Mode::World, .order = 2});
    CanvasExtension::ToFront(*world, {});
    EXPECT_EQ(world->SortingOrder(), 2);

    EXPECT_EQ(CanvasExtension::GetFront({}), nullptr) << "no overlay yet";
    Make({.order = 3});
    Engine::Canvas* top = Make({.order = 8});
    Engine::Canvas* ignored = Make({.order = 20});
    // A camera canvas without its camera draws as an overlay.
    Engine::Canvas* cameraless = Make({.mode = Mode::ScreenCamera, .order = 12, .camera = false});
    EXPECT_EQ(CanvasExtension::GetFront({20}), cameraless);
    ignored->SetSortingOrder(1);
    cameraless->GetSceneObject()->SetActive(false);
    EXPECT_EQ(CanvasExtension::GetFront({}), top);
}

}  // namespace CanvasPriorityTests
}  // namespace
