#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class DrawDevice;
class Renderer;

// The drawing of a frame: every enabled camera, in depth order, draws the enabled renderers it sees;
// then the renderers of the screen overlay (Renderer::DrawsFor with no camera) are drawn over the whole
// picture in screen pixels. Engine-internal: the loop calls DrawFrame, cameras and renderers list themselves
// while enabled. Its state lives in the session.
class Rendering {
public:
    static void DrawFrame(DrawDevice& device);
    // The batches the last drawn frame sent to the device.
    static int LastFrameBatches();

    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& Cameras();
    // Enabled cameras in drawing order.
    static const std::vector<Camera*>& CamerasInDrawingOrder();

    // Screen pixels (from the lower left) to the device's (from the top left), stretched when the
    // device's size is not the screen's.
    static Affine2D ScreenToDevice(const DrawDevice& device);
    static Rect ToDeviceRect(const DrawDevice& device, const Rect& screenRect);

    static void CountSortingGroup(int change);
    static bool AnySortingGroup();
};

}  // namespace Engine
