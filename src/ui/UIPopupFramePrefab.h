#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// One shown popup: a frame with a title, a text, optional content and its buttons.
class UIPopupFramePrefab : public UIPopupFramePrefabBase {
public:
    struct ClassData {
        std::string strTitle;
        Engine::Ref<Engine::SceneObject> objPopupContents;
        EnumPopupMode popupMode = EnumPopupMode::Normal;
        std::string strInnerText;
        std::string strButtonYes;
        std::string strButtonNo;
        std::function<void()> actionYes;
        std::function<void()> actionNo;
        std::function<void()> actionClose;
        // Yes closes the frame before actionYes runs.
        bool IsYesToClose = true;
    };

    void Setup(ClassData data) { this->data = std::move(data); }
    const ClassData& Data() const { return data; }

    void OnClickYes();
    // Runs actionNo when it is set; otherwise closes like the close button.
    void OnClickNo();
    // Takes the frame off the popup stack and runs actionClose.
    void Close();

private:
    void remove();

    ClassData data;
};

}  // namespace Brevant::UI
