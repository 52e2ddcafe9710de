/*
 * Draws a frame from the lists of enabled renderers and cameras. DrawFrame goes through the
 * cameras in depth order and then the overlay, and each pass refills, sorts and draws the same
 * DrawList. One sequence counter serves renderers and cameras and records who was enabled first,
 * which settles ties. Each renderer also remembers its index in the list, which Add and Remove
 * must keep right.
 */
#include "engine/render/Rendering.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDevice.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

struct RenderingState {
    static constexpr SessionStage kSessionStage = SessionStage::Loop;
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Camera*> drawingOrder;
    uint64_t nextSequence = 1;
    int sortingGroups = 0;
    int lastFrameBatches = 0;
    // Shared by all passes of a frame, so each pass clears it before its renderers emit.
    DrawList list;
};

RenderingState& renderingState() {
    return Session::Current().Get<RenderingState>();
}

// Call it only from inside a catch block: the bare throw raises the exception being handled again
// to find its type, and with none being handled it would end the program.
[[gnu::cold]] void logEmitException(const Renderer* renderer) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception while drawing " + TypeName(typeid(*renderer)) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception while drawing " + TypeName(typeid(*renderer)));
    }
}

// A renderer that throws is logged and the pass goes on with the next one. Nothing it added to the
// list before throwing is taken back here.
void emit(RenderingState& s, Renderer* renderer) {
    try {
        renderer->Emit(s.list, renderer->CurrentDrawOrder());
    } catch (...) {
        logEmitException(renderer);
    }
}

// Returns the number of batches drawn. The clear colour stays empty unless the camera clears to a
// solid colour, and the view is opened even if no renderer turns out to be visible.
int drawCamera(RenderingState& s, DrawDevice& device, const Camera& camera, const Affine2D& toDevice) {
    std::optional<Color> clear;
    if (camera.ClearFlags() == CameraClear::SolidColor) {
        clear = camera.BackgroundColor();
    }
    device.BeginView(Rendering::ToDeviceRect(device, camera.PixelRect()), clear);
    s.list.Clear();
    for (Renderer* renderer : s.renderers) {
        if (camera.SeesLayer(renderer->GetSceneObject()->Layer()) && renderer->DrawsFor(&camera)) {
            emit(s, renderer);
        }
    }
    s.list.Sort();
    // The right-hand matrix applies first: world units become screen pixels, then device pixels.
    return s.list.Draw(device, toDevice * camera.WorldToScreenMatrix());
}

// Over every camera's picture, in screen pixels, with no view of its own to clear.
int drawOverlay(RenderingState& s, DrawDevice& device, const Affine2D& toDevice) {
    s.list.Clear();
    for (Renderer* renderer : s.renderers) {
        if (renderer->DrawsFor(nullptr)) {
            emit(s, renderer);
        }
    }
    // Leaves before BeginView, so an empty overlay opens no view and counts no batches.
    if (s.list.Items().empty()) {
        return 0;
    }
    device.BeginView({0.0f, 0.0f, static_cast<float>(device.Width()), static_cast<float>(device.Height())},
                     std::nullopt);
    s.list.Sort();
    return s.list.Draw(device, toDevice);
}

template <class T>
void addTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

}  // namespace

void Rendering::DrawFrame(DrawDevice& device) {
    RenderingState& s = renderingState();
    Affine2D toDevice = ScreenToDevice(device);
    // Set before the first pass, because shader effects may read the target size while batches are
    // drawn.
    Shader::SetGlobalFloat(Shader::TargetWidthProperty, static_cast<float>(device.Width()));
    Shader::SetGlobalFloat(Shader::TargetHeightProperty, static_cast<float>(device.Height()));
    s.lastFrameBatches = 0;
    const auto& cameras = CamerasInDrawingOrder();
    // Views are otherwise opened by the cameras; without one, this clears the whole picture to
    // black before the overlay goes over it.
    if (cameras.empty()) {
        device.BeginView(
            {0.0f, 0.0f, static_cast<float>(device.Width()), static_cast<float>(device.Height())},
            Color::Black());
    }
    for (Camera* camera : cameras) {
        s.lastFrameBatches += drawCamera(s, device, *camera, toDevice);
    }
    s.lastFrameBatches += drawOverlay(s, device, toDevice);
}

// Scales both axes and flips y. With an 800x600 screen on a 1600x1200 device, the scales are 2 and
// -2 and the offset is 1200, so screen point (100, 50) lands at (200, 1100). The screen size is
// raised to at least 1 to avoid dividing by zero.
Affine2D Rendering::ScreenToDevice(const DrawDevice& device) {
    float sx = static_cast<float>(device.Width()) / static_cast<float>(std::max(1, Screen::Width()));
    float sy = static_cast<float>(device.Height()) / static_cast<float>(std::max(1, Screen::Height()));
    return {sx, 0.0f, 0.0f, -sy, 0.0f, static_cast<float>(device.Height())};
}

Rect Rendering::ToDeviceRect(const DrawDevice& device, const Rect& screenRect) {
    Affine2D toDevice = ScreenToDevice(device);
    Vec2 a = toDevice.Apply(screenRect.Min());
    Vec2 b = toDevice.Apply(screenRect.Max());
    // The flip turns the lower corner into the one with the larger y, so the corners are sorted
    // again. On a 600 pixel high screen and device, y from 100 to 200 becomes 500 and 400, giving
    // 400 to 500.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

int Rendering::LastFrameBatches() {
    return renderingState().lastFrameBatches;
}

void Rendering::Add(Renderer* renderer) {
    RenderingState& s = renderingState();
    size_t index = renderer->registryIndex_;
    // A renderer already listed keeps its place and its sequence number. One that is not listed
    // holds SIZE_MAX, which fails the range test.
    if (index < s.renderers.size() && s.renderers[index] == renderer) {
        return;
    }
    renderer->enableSequence_ = s.nextSequence++;
    renderer->registryIndex_ = s.renderers.size();
    s.renderers.push_back(renderer);
}

// The last renderer takes the place of the one leaving, so that leaving costs no search.
void Rendering::Remove(Renderer* renderer) {
    RenderingState& s = renderingState();
    size_t index = renderer->registryIndex_;
    if (index >= s.renderers.size() || s.renderers[index] != renderer) {
        return;
    }
    s.renderers[index] = s.renderers.back();
    // The moved renderer must learn its new index, or its own removal would not find it. Removing
    // A from [A, B, C] gives [C, B] with C at 0, so list order is not enabling order;
    // enableSequence_ keeps that.
    s.renderers[index]->registryIndex_ = index;
    s.renderers.pop_back();
    // Must come last: when the leaving renderer is itself the last one, the step above has just
    // written its old index back.
    renderer->registryIndex_ = SIZE_MAX;
}

void Rendering::Add(Camera* camera) {
    RenderingState& s = renderingState();
    camera->enableSequence_ = s.nextSequence++;
    addTo(s.cameras, camera);
}

void Rendering::Remove(Camera* camera) {
    std::erase(renderingState().cameras, camera);
}

const std::vector<Camera*>& Rendering::Cameras() {
    return renderingState().cameras;
}

const std::vector<Camera*>& Rendering::CamerasInDrawingOrder() {
    RenderingState& s = renderingState();
    // Sorts a copy, so Cameras keeps its own order. The returned list is refilled by the next
    // call.
    s.drawingOrder.assign(s.cameras.begin(), s.cameras.end());
    std::sort(s.drawingOrder.begin(), s.drawingOrder.end(), [](const Camera* a, const Camera* b) {
        // Lower depths draw first, so higher ones end up on top. std::sort does not keep equal
        // elements in order, hence the explicit tie-break by enabling sequence.
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->enableSequence_ < b->enableSequence_;
    });
    return s.drawingOrder;
}

void Rendering::CountSortingGroup(int change) {
    renderingState().sortingGroups += change;
}

// Lets CurrentDrawOrder skip the walk up the parents while no group is enabled. The count holds
// only if each +1 is matched by one -1.
bool Rendering::AnySortingGroup() {
    return renderingState().sortingGroups > 0;
}

}  // namespace Engine
