#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/ImageWidget.h"
#include "framework/base/BaseSingletonComponent.h"
#include "ui/display/UITouchEffect.h"
#include "ui/popup/UIMiniMessageView.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupTutorialFramePrefab.h"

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
    // The same in the tutorial frame. While one is open (or waiting to open) another is refused, and
    // the background stays as it is.
    UIPopupTutorialFramePrefab* OpenPopup(UIPopupTutorialFramePrefab::ClassData data);
    UIPopupTutorialFramePrefab* OpenPopup(UIPopupTutorialFramePrefab::ClassData data, float openWaitTime);
    bool IsTutorialViewing() const { return isTutorialViewing; }
    bool GetIsPopupViewing() const;
    // The frames (and the information popups) on the grid, which also holds the background.
    int FrameCount() const;
    // Closes the front frame by its close path; nothing when none is shown.
    void ClosePopupFlont();
    // Closes every shown frame by its close path, front first; a held frame stays with its handler.
    void ClosePopupAll();

    // A frame whose exit has ended leaves the stack, and the background with the last one.
    void ClosedPopupPrefab(const UIPopupFramePrefabBase* frame);
    // Shows the background; hides it only when no frame is on the stack.
    void SetActiveBg(bool isActive);

    // The member and card information popups sit on the grid like a frame, offset by their place among
    // its children; they keep their local placement, not their world one.
    void CreatMemberInfoObj(Engine::Transform* trans) { placeOnGrid(trans); }
    void CreatCardInfoObj(Engine::Transform* trans) { placeOnGrid(trans); }
    // The layer's message line, when its template has one, shows the text.
    void PlayMiniMessage(std::string_view text);
    // The template of a plain message dialog's contents: a text block in the layer's text style.
    const std::shared_ptr<Engine::Template>& GetObjText() const { return objPopupInnerTextPrefab; }
    // The feedback under the finger, when the scene gives the layer one.
    void SetActiveTouchEffect(bool isActive);

    void SetContentsOffset(Engine::Vec3 offset) { v3ContentsPos = offset; }
    Engine::ImageWidget& Background() const { return *objBg; }
    Engine::Transform& Grid() const { return *transGrid; }

    Engine::Ref<UIMiniMessageView> miniMessage;
    Engine::Ref<UITouchEffect> touchEffect;
    // The frames' texts are set in it.
    Engine::TextStyle textStyle;

protected:
    // Makes the background and the grid, as the layer's template would bring them, on a canvas of its
    // own unless the layer already sits on one.
    void OnCreate() override;

private:
    // A new frame on the grid at its place in the stack, not yet set up; none for a request refused.
    template <class Frame>
    Frame* makeFrame(const typename Frame::ClassData& data);
    template <class Frame>
    Frame* open(typename Frame::ClassData data);
    template <class Frame>
    Frame* openAfter(typename Frame::ClassData data, float openWaitTime);
    void forgetGone();
    void placeOnGrid(Engine::Transform* trans);
    void placeShade();

    Engine::Ref<Engine::ImageWidget> objBg;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objPopupInnerTextPrefab;
    Engine::Vec3 v3ContentsPos{};
    std::vector<Engine::Ref<UIPopupFramePrefabBase>> objListViewingPopup;
    bool isTutorialViewing = false;
};

}  // namespace Brevant::UI
