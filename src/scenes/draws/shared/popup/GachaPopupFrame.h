#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Gacha::Popup {

// The frame around a draw popup's contents: a confirm asks Yes ("Gacha_0008") or No, the complete
// popup only closes. Each action runs once the frame has closed. False when no frame opened.
inline bool OpenGachaPopupFrame(Engine::SceneObject* contents, std::string title, std::function<void()> onClose,
                                std::function<void()> onYes) {
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.objPopupContents = contents;
    data.actionClose = std::move(onClose);
    if (onYes) {
        data.actionYes = std::move(onYes);
        data.strButtonYes = Localizer::LocalizeUtil::GetString("Gacha_0008");
        data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    } else {
        data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    }
    return UI::UIPopupController::Instance()->OpenPopup(std::move(data)) != nullptr;
}

// A frame's close action for a popup whose OnCloseClick runs the caller's action: the caller's action
// runs even when the popup is gone before its frame.
template <class Popup>
std::function<void()> GachaPopupCloseAction(Popup* popup, std::function<void()> onClose) {
    return [self = Engine::Ref<Popup>(popup), onClose = std::move(onClose)] {
        if (self) {
            self->OnCloseClick();
        } else if (onClose) {
            onClose();
        }
    };
}

}  // namespace Brevant::Scenes::Gacha::Popup
