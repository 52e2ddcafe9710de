/*
 * Turns the device's safe area into fractions of the screen and sets them as the panel's anchors.
 * Start applies the area once and then registers for orientation messages, which come in by method
 * name and lead back to the same step.
 */
#include "foundation/bridges/webview/SetCanvasBounds.h"

#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"

namespace Solvane::NativeInterfaces {

void SetCanvasBounds::OnStart() {
    ApplySafeArea();
    NativeUtilitiesPluginInterface::AddOrientationListener(GetSceneObject(), "OnOrientationChange");
}

void SetCanvasBounds::OnOrientationChange(const std::string& /*text*/) {
    ApplySafeArea();
}

void SetCanvasBounds::OnNativeMessage(const std::string& methodName, const std::string& message) {
    // This name must match the one registered in OnStart, otherwise turns are silently ignored.
    if (methodName == "OnOrientationChange") {
        OnOrientationChange(message);
    }
}

void SetCanvasBounds::ApplySafeArea() {
    const Engine::ScreenRect area = NativeUtilitiesPluginInterface::GetSafeArea();
    if (area == lastSafeArea) {
        return;
    }
    lastSafeArea = area;
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace Solvane::NativeInterfaces
