#include "devtools/DebugPanel.h"

#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Support {

DebugPanel* DebugPanel::Open(Tab tab) {
    if (!Engine::Application::IsDebugBuild()) {
        return nullptr;
    }
    const auto open = Engine::SceneObject::FindComponentsOfType<DebugPanel>();
    DebugPanel* panel =
        open.empty() ? Engine::SceneObject::Create("DebugPanel")->AddComponent<DebugPanel>() : open.front();
    panel->shownTab = tab;
    return panel;
}

}  // namespace Brevant::Support
