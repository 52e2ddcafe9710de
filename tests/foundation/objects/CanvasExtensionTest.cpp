/*
 * Checks the order that CanvasExtension::ComparePriority gives to pairs of canvases. A table row
 * describes two surfaces and the expected sign. Make builds a real canvas from each surface in the
 * fixture's scene, and sign() strips the size of the result so that its direction alone is
 * compared.
 */
#include <gtest/gtest.h>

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
    // When false, a camera canvas gets no world camera, and the table expects it to rank as an
    // overlay.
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

// Subtracting the two comparisons gives -1, 0 or 1: for 7 it is 1 - 0, for -7 it is 0 - 1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST_F(CanvasExtensionTest, OverlaysBeforeCamerasBeforeWorldsAndWithinAModeByItsOwnRules) {
    // The list order ranks the layers, so Front beats Default in the sorting layer row even though
    // the other canvas has order 9 against 0.
    Engine::SortingLayers::Set({"Default", "Front"});
    const Surface overlay{};
    const Surface camera{Mode::ScreenCamera};
    const Surface world{Mode::World};
    // Rows set the deciding field against later ones: depth 2 beats depth 1 although the other
    // canvas has order 9 and the Front layer. World canvases tie whatever their order and depth.
    // Plane distances count by size without their sign, so -50 is nearer than 100 while -100
    // equals it.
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

}  // namespace CanvasPriorityTests
}  // namespace
