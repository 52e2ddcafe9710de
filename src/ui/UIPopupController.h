#pragma once

#include <vector>

#include "engine/Ref.h"
#include "framework/BaseSingletonComponent.h"
#include "ui/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The stack of shown popups; the most recently opened one is in front.
class UIPopupController : public Core::Manager::BaseSingletonComponent<UIPopupController> {
public:
    // Shows a frame described by `data` on top of the others, below this object.
    UIPopupFramePrefab* OpenPopup(UIPopupFramePrefab::ClassData data);
    bool GetIsPopupViewing() const;
    // Closes the front popup, running its close action; nothing when none is shown.
    void ClosePopupFlont();

    // A frame leaves the stack when it closes.
    void Remove(const UIPopupFramePrefab* frame);

private:
    std::vector<Engine::Ref<UIPopupFramePrefab>> shown;
};

}  // namespace Brevant::UI
