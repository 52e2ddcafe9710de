#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Core::Scene {

// What the service-end and refund popups share: a fresh copy of their contents from the title's asset
// set, framed; and the way a refund request's error reaches the player.
class ServiceEndPopup {
public:
    using Mode = UI::UIPopupFramePrefabBase::EnumPopupMode;

    // A copy of the contents at path carrying T, or none with a warning.
    template <class T>
    static T* Copy(const char* path) {
        Engine::SceneObject* copy = copyContents(path);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) {
            refuse(copy, path);
        }
        return component;
    }
    // Frames the contents; false, with the contents destroyed, when the frame refuses them.
    static bool Frame(Engine::Component& contents, std::string title, Mode mode,
                      UI::UIPopupFramePrefab::ClassData::Action onClose = nullptr);
    // A refused request: an OK dialog with the error's code and reason, over the popup that sent it.
    static void ShowRequestError(const std::string& request, std::int32_t code, const std::string& reason);

private:
    static Engine::SceneObject* copyContents(const char* path);
    static void refuse(Engine::SceneObject* copy, const char* path);
};

}  // namespace Brevant::Core::Scene
