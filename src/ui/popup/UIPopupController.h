#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/base/BaseSingletonComponent.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The popup layer: the stack of shown frames, below this object. The most recently opened one is in
// front.
class UIPopupController : public Core::Manager::BaseSingletonComponent<UIPopupController> {
public:
    // Makes a standard frame from `data`, enters it and puts it on top of the others.
    UIPopupFramePrefab* OpenPopup(UIPopupFramePrefab::ClassData data);
    bool GetIsPopupViewing() const;
    // Closes the front frame by its close path; nothing when none is shown.
    void ClosePopupFlont();

    // A frame whose exit has ended leaves the stack.
    void ClosedPopupPrefab(const UIPopupFramePrefabBase* frame);

private:
    std::vector<Engine::Ref<UIPopupFramePrefabBase>> objListViewingPopup;
};

}  // namespace Brevant::UI
