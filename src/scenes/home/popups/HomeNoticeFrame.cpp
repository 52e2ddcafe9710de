/*
 * Carries a notice from its template to the popup layer in three steps: the copy, the frame around
 * it, and the opening. A caller fills the copy's view between the first step and the last. Failure
 * at the copy or at the opening destroys what was made and runs onRefused, so the caller only has
 * to return.
 */
#include "scenes/home/popups/HomeNoticeFrame.h"

#include <memory>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {

Engine::SceneObject* HomeNoticeFrame::copyOf(const char* path) {
    const auto found = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
    // The layer is checked before copying, so no contents are made that have nowhere to go.
    if (!found || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("Home passes over a notice it cannot show: ") + path);
        return nullptr;
    }
    return found->Instantiate();
}

void HomeNoticeFrame::refuse(Engine::SceneObject* copy, const char* path,
                             const std::function<void()>& onRefused) {
    // Without a copy, copyOf has already logged the reason; only an unusable copy needs its own
    // warning and removal.
    if (copy) {
        Engine::Destroy(copy);
        Debug::LogWarning(std::string("Home passes over a notice whose template is unusable: ") + path);
    }
    Extensions::ActionExtension::SafeCall(onRefused);
}

HomeNoticeFrame::Frame HomeNoticeFrame::Over(Engine::SceneObject& contents, std::string title,
                                             UI::UIPopupFramePrefabBase::EnumPopupMode mode,
                                             std::function<void()> onClose, bool fanfare) {
    Frame frame;
    frame.strTitle = std::move(title);
    frame.objPopupContents = &contents;
    frame.popupMode = mode;
    frame.actionClose = std::move(onClose);
    // Without a fanfare onOpen keeps its default.
    if (fanfare) {
        frame.onOpen = [] {
            Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
        };
    }
    return frame;
}

bool HomeNoticeFrame::Open(Frame frame, const std::string& what, const std::function<void()>& onRefused) {
    // Read before the frame is moved away: the contents must still be reachable if the layer
    // refuses them.
    Engine::SceneObject* contents = frame.objPopupContents.Get();
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(frame))) {
        Debug::LogWarning("Home passes over a notice the popup layer refused: " + what);
        if (contents) {
            Engine::Destroy(contents);
        }
        Extensions::ActionExtension::SafeCall(onRefused);
        return false;
    }
    Engine::Log::Info(LogPrefix + what);
    return true;
}

}  // namespace Brevant::Scenes::Home
