#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Shop {

// How the order flow's popups come up: a copy of the template registered under the path, whose
// controller T is framed with `data`; the frame's Yes and every close call the controller's operations
// while it lives. None, with a warning, when the template is missing, carries no T or cannot be framed.
class ShopPopupFrame {
public:
    template <class T>
    static T* Open(const std::string& path, UI::UIPopupFramePrefab::ClassData data, void (T::*onYes)(),
                   void (T::*onClose)()) {
        const auto found = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
        Engine::SceneObject* copy = found ? found->Instantiate() : nullptr;
        T* controller = copy ? copy->GetComponent<T>() : nullptr;
        if (!controller || !UI::UIPopupController::Instance()) {
            refuse(copy, path);
            return nullptr;
        }
        const Engine::Ref<T> self(controller);
        data.objPopupContents = copy;
        if (onYes) {
            data.actionYes = [self, onYes] {
                if (self) {
                    (self.Get()->*onYes)();
                }
            };
        }
        data.actionClose = [self, onClose] {
            if (self) {
                (self.Get()->*onClose)();
            }
        };
        if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
            refuse(copy, path);
            return nullptr;
        }
        return controller;
    }

    // The order flow's question: a Yes/No frame titled by its catalog key, its buttons labelled by theirs
    // where given (the frame's own words otherwise).
    template <class T>
    static T* OpenYesNo(const std::string& path, const char* titleKey, void (T::*onYes)(), void (T::*onClose)(),
                        const char* yesKey = nullptr, const char* noKey = nullptr) {
        using Localizer::LocalizeUtil;
        UI::UIPopupFramePrefab::ClassData data;
        data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
        data.strTitle = LocalizeUtil::GetString(titleKey);
        if (yesKey) {
            data.strButtonYes = LocalizeUtil::GetString(yesKey);
        }
        if (noKey) {
            data.strButtonNo = LocalizeUtil::GetString(noKey);
        }
        return Open<T>(path, std::move(data), onYes, onClose);
    }

private:
    static void refuse(Engine::SceneObject* copy, const std::string& path) {
        if (copy) {
            Engine::Destroy(copy);
        }
        Debug::LogWarning("[ShopPopupFrame] " + path + " を開けませんでした");
    }
};

}  // namespace Brevant::Scenes::Shop
