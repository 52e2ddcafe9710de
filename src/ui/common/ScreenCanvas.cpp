/*
 * Adds an overlay canvas and a scaler to an object, so that what lies under it is laid out in
 * units of a 750 by 1334 screen whatever the real resolution.
 */
#include "ui/common/ScreenCanvas.h"

#include "engine/layout/ScreenScaler.h"

namespace Brevant::UI {
namespace {

constexpr Engine::Vec2 kReferenceScreen{750.0f, 1334.0f};

}  // namespace

Engine::Canvas* ScreenCanvas::Add(Engine::SceneObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize(kReferenceScreen);
    return canvas;
}

}  // namespace Brevant::UI
