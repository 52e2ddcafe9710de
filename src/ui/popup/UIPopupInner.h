#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// The link from a popup's contents to the frame they are shown in. Each call reaches the frame only
// while the contents sit in one.
class UIPopupInner : public Engine::Component {
public:
    // Set by the frame that takes the contents.
    void SetUI(UIPopupFramePrefabBase* frame);
    UIPopupFramePrefabBase* PopupFrame() const;

    void PopupClose();
    void PopupYes();
    void PopupNo();
    void SetActiveButtonYesInteractable(bool isActive);
    void SetActiveButtonNoInteractable(bool isActive);
    void SetUITitle(std::string str);
    void SetUIButtonImageYes(UIPopupFramePrefabBase::EnumButtonColorMode mode);
    void SetUIButtonYesString(std::string str);
    void SetUIButtonNoString(std::string str);
    void SetActiveBottomCloaseButton(bool isActive);
    void SetActiveTouchCover(bool isActive);
    // The frame's contents slot takes the height these contents have now.
    void SetUIContentsSize();

private:
    Engine::Ref<UIPopupFramePrefabBase> popupFrame;
};

}  // namespace Brevant::UI
