#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "platform/NativeMessage.h"

namespace Solvane::NativeInterfaces {

// Fits a layout panel into the device's safe area, at start and whenever the device reports that it
// turned, touching the panel only when the safe area changed.
class SetCanvasBounds : public Engine::Component, public Platform::INativeMessageReceiver {
public:
    Engine::Ref<Engine::LayoutRect> panel;

    void ApplySafeArea();
    // The text the device sends along is not needed.
    void OnOrientationChange(const std::string& text);

    void OnNativeMessage(const std::string& methodName, const std::string& message) override;

protected:
    void OnStart() override;

private:
    Engine::ScreenRect lastSafeArea;
};

}  // namespace Solvane::NativeInterfaces
