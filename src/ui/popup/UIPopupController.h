#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "framework/base/BaseSingletonComponent.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The popup layer of a scene: a background behind the frames and the stack of shown frames on a grid
// below this object. The most recently opened frame is in front, each one offset from the one before.
class UIPopupController : public Core::Manager::BaseSingletonComponent<UIPopupController> {
public:
    // Makes a standard frame from `data`, enters it and puts it on top of the others. A request without
    // the contents its mode needs, or with contents that cannot reach their frame, makes nothing and
    // answers none.
    UIPopupFramePrefab* OpenPopup(UIPopupFramePrefab::ClassData data);
    // The same after `openWaitTime` seconds of game time (the next frame for zero or less). Until then
    // the frame is hidden and off the stack, while the background is already shown.
    UIPopupFramePrefab* OpenPopup(UIPopupFramePrefab::ClassData data, float openWaitTime);
    bool GetIsPopupViewing() const;
    // Closes the front frame by its close path; nothing when none is shown.
    void ClosePopupFlont();
    // Closes every shown frame by its close path, front first; a held frame stays with its handler.
    void ClosePopupAll();

    // A frame whose exit has ended leaves the stack, and the background with the last one.
    void ClosedPopupPrefab(const UIPopupFramePrefabBase* frame);
    // Shows the background; hides it only when no frame is on the stack.
    void SetActiveBg(bool isActive);

    void SetContentsOffset(Engine::Vec3 offset) { v3ContentsPos = offset; }
    Engine::ImageWidget& Background() const { return *objBg; }
    Engine::Transform& Grid() const { return *transGrid; }

protected:
    // Makes the background and the grid, as the layer's template would bring them.
    void OnCreate() override;

private:
    // A new frame on the grid at its place in the stack, not yet set up.
    UIPopupFramePrefab* makeFrame();
    void forgetGone();

    Engine::Ref<Engine::ImageWidget> objBg;
    Engine::Ref<Engine::Transform> transGrid;
    Engine::Vec3 v3ContentsPos{};
    std::vector<Engine::Ref<UIPopupFramePrefabBase>> objListViewingPopup;
};

}  // namespace Brevant::UI
