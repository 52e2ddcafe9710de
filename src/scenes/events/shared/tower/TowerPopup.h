#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// How the tower page's popups come up: a copy of the contents template named by its path, with the
// popup's controller on it, shown in the standard frame.
class TowerPopup {
public:
    // The controller on a new copy of the contents; none, logged and with onFailed run, when the
    // template, its controller or the popup layer is missing.
    template <class Controller>
    static Controller* Make(const char* path, const std::function<void()>& onFailed = nullptr) {
        const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
        Engine::SceneObject* contents = content ? content->Instantiate() : nullptr;
        auto* popup = contents ? contents->GetComponent<Controller>() : nullptr;
        if (!popup || !UI::UIPopupController::Instance()) {
            Debug::LogWarning(std::string("no tower popup from ") + path);
            if (contents) {
                Engine::Destroy(contents);
            }
            Extensions::ActionExtension::SafeCall(onFailed);
            return nullptr;
        }
        return popup;
    }

    // The popup's contents in the standard frame under the title; onClose runs when it closes.
    static void Show(Engine::Component& popup, std::string title, std::function<void()> onClose = nullptr) {
        UI::UIPopupFramePrefab::ClassData frame;
        frame.strTitle = std::move(title);
        frame.objPopupContents = popup.GetSceneObject();
        frame.actionClose = std::move(onClose);
        frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
        UI::UIPopupController::Instance()->OpenPopup(std::move(frame));
    }
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
