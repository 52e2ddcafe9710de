/*
 * Turns a template path into an open popup, letting the caller's fill prepare the copy before
 * OpenPopup is called.
 */
#include "scenes/home/shared/present/PresentBoxPopup.h"

#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::PresentBox {

UIPopupFramePrefab* PresentBoxPopup::Open(const std::string& path, UIPopupFramePrefab::ClassData frame,
                                         const Fill& fill) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
    if (!contents || !UIPopupController::Instance()) {
        Debug::LogWarning("PresentBoxPopup: no " + path);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    if (fill && !fill(*copy)) {
        Debug::LogWarning("PresentBoxPopup: unusable " + path);
        Engine::Destroy(copy);
        return nullptr;
    }
    frame.objPopupContents = copy;
    UIPopupFramePrefab* opened = UIPopupController::Instance()->OpenPopup(std::move(frame));
    // The copy is this function's to destroy until a frame has taken it, so a refused popup is
    // cleaned up here just as a refused fill is.
    if (!opened) {
        Engine::Destroy(copy);
    }
    return opened;
}

}  // namespace Brevant::UI::PresentBox
