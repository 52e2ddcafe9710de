/*
 * Instantiates popup contents, hands them to the popup frame and reports refused requests. A popup
 * goes through Copy and then Frame, and a copy that lacks its component or is not accepted by the
 * frame is destroyed on the way, so callers have nothing to clean up.
 */
#include "framework/serviceend/ServiceEndPopup.h"

#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {

Engine::SceneObject* ServiceEndPopup::copyContents(const char* path) {
    auto contents = PellamMC::MCSceneAssets::Load<Engine::Template>(path);
    if (!contents) {
        Debug::LogWarning(std::string("ServiceEnd: no ") + path);
        return nullptr;
    }
    return contents->Instantiate();
}

// Copy returns only null in this case, which leaves its caller no handle to the object, so it has
// to be destroyed here.
void ServiceEndPopup::refuse(Engine::SceneObject* copy, const char* path) {
    Debug::LogWarning(std::string("ServiceEnd: unusable ") + path);
    Engine::Destroy(copy);
}

bool ServiceEndPopup::Frame(Engine::Component& contents, std::string title, Mode mode,
                            UI::UIPopupFramePrefab::ClassData::Action onClose) {
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.popupMode = mode;
    data.objPopupContents = contents.GetSceneObject();
    data.actionClose = std::move(onClose);
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    // A missing popup controller and a refused popup end the same way. After false the caller's
    // component pointer is dead and must not be used.
    if (popups && popups->OpenPopup(std::move(data))) {
        return true;
    }
    Engine::Destroy(contents.GetSceneObject());
    return false;
}

void ServiceEndPopup::ShowRequestError(const std::string& request, std::int32_t code,
                                       const std::string& reason) {
    // The request name goes to the log only. With code 5 and reason "busy" the player reads the
    // error sentence, then (5), then busy, each on its own line.
    Debug::LogWarningFormat("ServiceEnd: {0} refused: {1} {2}", request, code, reason);
    UI::UIDialogOk::Open(Solvane::CompositeFormat::Format("エラーが発生しました\n({0})\n{1}", code, reason),
                         nullptr);
}

}  // namespace Brevant::Core::Scene
