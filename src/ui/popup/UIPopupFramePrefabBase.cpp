/*
 * Builds a popup frame's parts in code, fills them from a request, and carries each closing press
 * through to the frame's destruction. The parts must exist before SetUI, which stores the request,
 * places the contents, applies the mode and lays everything out before the entry animation starts.
 * Close, and Yes where it closes, end in playExit, directly or through a suspend handler that
 * receives the continuation. The exit then runs the chosen action, takes the frame off its layer
 * and destroys it. The stored request is shared by all these steps, and the isClosing flag lets
 * only the first exit through.
 */
#include "ui/popup/UIPopupFramePrefabBase.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/T.h"
#include "ui/popup/PopupModeLayout.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupInnerText.h"

namespace Brevant::UI {
namespace {

// The frame's buttons dip to 90 % under a finger and come back in a tenth of a second.
Common::Button::ButtonAnimData popupFrameButtonAnim() {
    Common::Button::ButtonAnimData anim;
    anim.Press = {{0.9f, 0.9f}, 0.1f, Engine::Ease::OutExpo};
    anim.Release = {{1.0f, 1.0f}, 0.1f, Engine::Ease::Linear};
    return anim;
}

using Extensions::ActionExtension;
using Mode = UIPopupFramePrefabBase::EnumPopupMode;

std::string catalogText(std::string_view label) {
    return Solvane::Localize::T::Get()->GetString(label);
}

// A plain message dialog shows its text in a text block when no contents are given.
bool takesTextContents(Mode mode) {
    return mode == Mode::CloseOnly || mode == Mode::YesNo;
}

// A title takes a taller row than the bare top edge of an untitled frame.
constexpr float kTitleRowHeight = 102.0f;
constexpr float kUntitledRowHeight = 60.0f;

bool showsYesNoTexts(Mode mode) {
    return mode == Mode::YesNo || mode == Mode::NormalAndYesNo;
}

// The stand-in look of the frame's template, in canvas pixels.
constexpr float kFrameWidth = 600.0f;
constexpr float kSideInset = 40.0f;
// 600 - 2 * 40 = 520 wide, so layoutParts, which adds the insets again, gives a frame without
// contents its full 600.
constexpr Engine::Vec2 kEmptyContentsSize{kFrameWidth - 2 * kSideInset, 0.0f};
constexpr float kBottomBlockHeight = 120.0f;
constexpr float kMiniBottomBlockHeight = 57.0f;
constexpr Engine::Vec2 kButtonSize{220.0f, 88.0f};
// Measured from centre to centre: the buttons sit at -130 and +130 and, being 220 wide, leave a
// gap of 40.
constexpr float kButtonSpacing = 260.0f;
constexpr Engine::Vec2 kCloseSize{88.0f, 88.0f};
constexpr Engine::Color kFrameColor{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Engine::Color kBlockColor{0.90f, 0.86f, 0.80f, 1.0f};
constexpr Engine::Color kCloseColor{0.35f, 0.35f, 0.40f, 1.0f};
// The bottom close is a mark, the same in every language.
constexpr const char* kCloseMark = "×";
constexpr int kCloseMarkSize = 60;
constexpr Engine::Color kCoverColor{0.0f, 0.0f, 0.0f, 0.0f};
// Without pictures the buttons show the colour of their entry: grey, orange and blue.
constexpr Engine::Color kButtonColors[] = {
    {0.55f, 0.55f, 0.58f, 1.0f}, {0.95f, 0.55f, 0.15f, 1.0f}, {0.20f, 0.50f, 0.90f, 1.0f}};

// The small height counts only while the bottom block is active. PopupModeLayout switches the
// block off for CloseOnly and TopBottomLineMini, so among these modes it is NormalLineMini that
// gets the 57.
bool hasMiniBottom(Mode mode) {
    return mode == Mode::CloseOnly || mode == Mode::NormalLineMini || mode == Mode::TopBottomLineMini;
}

void place(Engine::SceneObject& part, Engine::Vec2 at, Engine::Vec2 size) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&part);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
}

// With the anchors on the parent's corners the size delta is the difference from the parent's
// size, so zero makes the part follow it.
void stretch(Engine::SceneObject& part) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&part);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

Engine::TextWidget* addLabel(Engine::SceneObject& part) {
    Engine::SceneObject* label = Engine::SceneObject::Create("Label", part.GetTransform());
    stretch(*label);
    return label->AddComponent<Engine::TextWidget>();
}

}  // namespace

// The defaults are read as each request is constructed; a caller replaces the ones it wants
// different before opening the popup.
UIPopupFramePrefabBase::ClassDataBase::ClassDataBase()
    : strButtonNo(Define::GameDefine::CameraOnLine() ? catalogText("Common_Cancel") : "キャンセル"),
      strButtonYes(Define::GameDefine::CameraOnLine() ? catalogText("Common_Ok") : "OK"),
      // Offline the device may hold no catalog yet: the default question is fixed too.
      strInnerText(Define::GameDefine::CameraOnLine() ? catalogText("UIPopup_0000") : "よろしいですか？") {}

// The layer asks this before it makes a frame, so a refused request leaves no half-built frame
// behind.
bool UIPopupFramePrefabBase::HasContentsFor(const ClassDataBase& setting) {
    Engine::SceneObject* contents = setting.objPopupContents.Get();
    if (!contents) {
        if (takesTextContents(setting.popupMode)) {
            return true;
        }
        Debug::LogWarning("UIPopupFramePrefabBase: mode " +
                          std::to_string(static_cast<int>(setting.popupMode)) + " needs contents");
        return false;
    }
    // placeContents calls this component without testing for it, so contents lacking it have to be
    // turned away here.
    if (!contents->GetComponent<UIPopupInner>()) {
        Debug::LogWarning("UIPopupInnerがアタッチされてません");
        return false;
    }
    return true;
}

// The order matters. placeContents may create the text contents that takeContentsSize then
// measures, and setUIMode may clear the title that SetUITitle reads. The last layoutParts has to
// follow setBottomInset, because the layout done inside SetUITitle still used the previous inset.
void UIPopupFramePrefabBase::SetUI(ClassDataBase setting) {
    classData = std::move(setting);
    styleTexts();
    placeContents();
    takeContentsSize();
    setUIMode(data().popupMode);
    SetUITitle(data().strTitle);
    if (showsYesNoTexts(data().popupMode)) {
        SetUIButtonYesString(data().strButtonYes);
        SetUIButtonNoString(data().strButtonNo);
    }
    isClosing = false;
    setButtonImage(*imageButtonYes, data().buttonColorYes);
    setButtonImage(*imageButtonNo, data().buttonColorNo);
    setBottomInset(data().popupMode);
    layoutParts();
    PlayEnter(data().onOpen);
}

void UIPopupFramePrefabBase::applyModeLayout(EnumPopupMode popupMode, Engine::SceneObject* bottomLine) {
    std::optional<PopupModeLayout> layout = PopupModeLayout::Of(popupMode);
    if (!layout) {
        return;
    }
    // The first test asks whether the mode has a say at all, not whether it says on: an empty
    // value leaves the part as it is, while a stored false hides it.
    auto show = [](Engine::SceneObject* part, PopupModeLayout::Shown shown) {
        if (part && shown) {
            part->SetActive(*shown);
        }
    };
    show(objBottomBlock.Get(), layout->bottomBlock);
    show(objButtonBlock.Get(), layout->yesAndNo);
    // The close does not go through the helper above, since hiding it must also take its animator
    // out of the entry animation.
    if (layout->bottomClose) {
        SetActiveBottomoClose(*layout->bottomClose);
    }
    show(bottomLine, layout->bottomLine);
    // This mode has no title: the emptied string makes SetUITitle choose the 60 pixel row instead
    // of the 102 pixel one.
    if (popupMode == Mode::TopBottomLineMini) {
        data().strTitle.clear();
    }
}

void UIPopupFramePrefabBase::SetUIButtonImageYes(EnumButtonColorMode mode) {
    setButtonImage(*imageButtonYes, mode);
}

// Colour and picture have separate bounds, so a mode beyond one list still takes its entry from
// the other, and one beyond both changes nothing.
void UIPopupFramePrefabBase::setButtonImage(Engine::ImageWidget& image, EnumButtonColorMode mode) const {
    const auto index = static_cast<std::size_t>(mode);
    if (index < std::size(kButtonColors)) {
        image.SetColor(kButtonColors[index]);
    }
    if (index < spriteButtonImages.size()) {
        image.SetSprite(spriteButtonImages[index]);
    }
}

// The bottom close is 88 high and centred on the frame's lower edge, so it reaches 44 into the
// frame; an inset of 60 leaves 16 free above it.
void UIPopupFramePrefabBase::setBottomInset(EnumPopupMode popupMode) {
    switch (popupMode) {
        case Mode::CloseOnly:
        case Mode::NormalLineMini:
        case Mode::TopBottomLineMini:
            bottomInset = 60;
            return;
        case Mode::NormalBottomBlockHide:
            bottomInset = 18;
            return;
        default:
            bottomInset = frameBottomPadding;
    }
}

// A frame that is not below a popup layer gets the default style.
Engine::TextStyle UIPopupFramePrefabBase::layerTextStyle() const {
    auto* layer = GetSceneObject()->GetComponentInParent<UIPopupController>();
    return layer ? layer->textStyle : Engine::TextStyle{};
}

// One style is changed step by step, so the order counts: the title takes the text colour, the
// later ones white, and the size set last reaches the close mark alone. SetUI runs this again so
// that a layer style changed since the frame was built is used.
void UIPopupFramePrefabBase::styleTexts() {
    Engine::TextStyle style = layerTextStyle();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    style.color = TextColor;
    textTitle->SetStyle(style);
    style.color = Engine::Color::White();
    textButtonYes->SetStyle(style);
    textButtonNo->SetStyle(style);
    style.size = kCloseMarkSize;
    textBottomClose->SetStyle(style);
}

// Stacks title row, contents, bottom block and inset from top to bottom around the frame's centre.
// For NormalLineMini with a title and contents of 520 by 300 the height is 102 + 300 + 57 + 60 =
// 519, so the top is at 259.5, the title's middle at 208.5, the contents' at 7.5 and the block's
// at -171.
void UIPopupFramePrefabBase::layoutParts() {
    const Engine::Vec2 contentsSize = layoutContents;
    const Mode mode = classData ? data().popupMode : Mode::Normal;
    // A hidden block takes no height, so the mode must have been applied before this is read.
    const float block = !objBottomBlock->ActiveSelf() ? 0.0f
                        : hasMiniBottom(mode)         ? kMiniBottomBlockHeight
                                                      : kBottomBlockHeight;
    const float width = contentsSize.x + 2 * kSideInset;
    const float height = titleRowHeight + contentsSize.y + block + static_cast<float>(bottomInset);
    Engine::LayoutRect::Ensure(GetSceneObject())->SetSizeDelta({width, height});
    const float top = height / 2.0f;
    place(*textTitle->GetSceneObject(), {0.0f, top - titleRowHeight / 2.0f},
          {width - 2 * kSideInset, titleRowHeight});
    place(*rectContents->GetSceneObject(), {0.0f, top - titleRowHeight - contentsSize.y / 2.0f},
          contentsSize);
    const float blockMiddle = -top + static_cast<float>(bottomInset) + block / 2.0f;
    place(*objBottomBlock, {0.0f, blockMiddle}, {width, block});
    // The button row shares the block's middle but keeps its own height of 88, whatever the block
    // measures.
    place(*objButtonBlock, {0.0f, blockMiddle}, {width, kButtonSize.y});
    place(*buttonNo->GetSceneObject(), {-kButtonSpacing / 2.0f, 0.0f}, kButtonSize);
    place(*buttonYes->GetSceneObject(), {kButtonSpacing / 2.0f, 0.0f}, kButtonSize);
    place(*objBottomClose, {0.0f, -top}, kCloseSize);
    // The line lies where the contents end and the block begins, at -259.5 + 60 + 57 = -142.5 in
    // the example above.
    layoutBottomLine(-top + static_cast<float>(bottomInset) + block, width - 2 * kSideInset);
    layoutTopEdge(top, width);
}

// Contents without a layout rectangle have no size to read and count as none: 520 wide and 0 high.
void UIPopupFramePrefabBase::takeContentsSize() {
    Engine::SceneObject* contents = data().objPopupContents.Get();
    Engine::LayoutRect* contentsRect = contents ? contents->GetTransform()->GetLayoutRect() : nullptr;
    layoutContents = contentsRect ? contentsRect->Size() : kEmptyContentsSize;
}

// Changes the height alone and keeps the width. It holds until the next SetUI, which measures the
// contents anew.
void UIPopupFramePrefabBase::SetContentsPreferredHeight(float height) {
    layoutContents.y = height;
    layoutParts();
}

void UIPopupFramePrefabBase::placeContents() {
    auto* layer = GetSceneObject()->GetComponentInParent<UIPopupController>();
    // The text block comes from the layer's template, so a frame outside a layer stays empty here.
    // Storing it in the request lets the rest of the code, OnDestroy included, treat it like
    // contents that were passed in.
    if (takesTextContents(data().popupMode) && !data().objPopupContents && layer) {
        Engine::SceneObject* text = layer->GetObjText()->Instantiate();
        text->GetComponent<UIPopupInnerText>()->SetUI(data().strInnerText);
        data().objPopupContents = text;
    }
    Engine::SceneObject* contents = data().objPopupContents.Get();
    if (!contents) {
        return;
    }
    contents->GetComponent<UIPopupInner>()->SetUI(this);
    Engine::Transform* transform = contents->GetTransform();
    // The contents keep their local values when they move below the frame, so position and scale
    // are reset to centre them in the contents box at their natural size.
    transform->SetParent(rectContents.Get(), false);
    transform->SetLocalPosition({});
    transform->SetLocalScale(Engine::Vec3::One());
}

// With a suspend handler the frame stays open until the handler calls the function it was given,
// and if it never does, the frame never exits by this path.
void UIPopupFramePrefabBase::Close() {
    if (isClosing) {
        return;
    }
    if (data().onCloseSuspend) {
        // Called through a copy, because the handler may lead to OnDestroy, which clears the
        // stored one while it would still be running.
        ClassDataBase::Suspend hold = data().onCloseSuspend;
        hold(proceedWith(&ClassDataBase::actionClose));
        return;
    }
    playExit(&ClassDataBase::actionClose);
}

void UIPopupFramePrefabBase::OnClickYes() {
    // A Yes that does not close runs its action on each press and leaves the frame open, without
    // asking the suspend handler.
    if (!data().IsYesToClose) {
        ClassDataBase::Action yes = data().actionYes;
        ActionExtension::SafeCall(yes);
        return;
    }
    if (isClosing) {
        return;
    }
    if (data().onYesSuspend) {
        ClassDataBase::Suspend hold = data().onYesSuspend;
        hold(proceedWith(&ClassDataBase::actionYes));
        return;
    }
    playExit(&ClassDataBase::actionYes);
}

void UIPopupFramePrefabBase::OnClickNo() {
    if (isClosing) {
        return;
    }
    // A No action replaces the closing: the frame stays open unless the action closes it. Without
    // one, No is the same as Close, its suspend handler and actionClose included.
    if (data().actionNo) {
        ClassDataBase::Action no = data().actionNo;
        no();
        return;
    }
    Close();
}

// Before SetUI there is no request to keep the title in, so only the text and the row height
// change and the layout waits.
void UIPopupFramePrefabBase::SetUITitle(std::string str) {
    titleRowHeight = str.empty() ? kUntitledRowHeight : kTitleRowHeight;
    // Has to come before the move below, which takes the string's contents.
    textTitle->SetText(str);
    if (classData) {
        classData->strTitle = std::move(str);
        layoutParts();
    }
}

void UIPopupFramePrefabBase::SetActiveBottomoClose(bool isActive) {
    objBottomClose->SetActive(isActive);
    if (isActive || !animParamaterBottomClose) {
        return;
    }
    // The animator may have left the list at an earlier hide, and erasing the end iterator would
    // be undefined. Showing the close again does not put it back.
    auto listed = std::find(popupAnimators.begin(), popupAnimators.end(), animParamaterBottomClose);
    if (listed == popupAnimators.end()) {
        return;
    }
    // Out of the list first: the skip reports an end, which may start the next animation of the frame.
    popupAnimators.erase(listed);
    animParamaterBottomClose->SkipAnim(PopUpAnimeParameter::AnimType::In, 0);
}

// The handler may keep this function for longer than the frame lives; the reference is then empty
// and the call does nothing. The result names a field of the request rather than copying the
// action, so the action is looked up when the exit ends.
UIPopupFramePrefabBase::ClassDataBase::Action UIPopupFramePrefabBase::proceedWith(ResultAction result) {
    return [frame = Engine::Ref<UIPopupFramePrefabBase>(this), result] {
        if (frame) {
            frame->playExit(result);
        }
    };
}

void UIPopupFramePrefabBase::playExit(ResultAction result) {
    // A held path may be let go more than once; the frame still exits and reports once.
    if (isClosing) {
        return;
    }
    // Set before the exit starts, so that a further press or a second release during the animation
    // is turned away.
    isClosing = true;
    SetActiveTouchCover(true);
    // A leaving frame no longer answers the back key: the next press goes to what lies under it.
    for (UIButton* button : {buttonYes.Get(), buttonNo.Get(), objBottomClose->GetComponent<UIButton>()}) {
        button->SetEscapeFlag(false);
    }
    PlayExit([frame = Engine::Ref<UIPopupFramePrefabBase>(this), result] {
        if (!frame) {
            return;
        }
        // The action runs while the frame is still on the layer's stack. If it opens another
        // popup, the stack is not empty when this frame leaves, and the background stays on.
        ClassDataBase::Action action = frame->data().*result;
        ActionExtension::SafeCall(action);
        // The layer reads the frame's type and looks for its entry, so it is told before the frame
        // is destroyed.
        if (auto* layer = frame->GetSceneObject()->GetComponentInParent<UIPopupController>()) {
            layer->ClosedPopupPrefab(frame.Get());
        }
        Engine::Destroy(frame->GetSceneObject());
    });
}

// Runs once on a new frame, before SetUI, which uses these parts without testing for them.
void UIPopupFramePrefabBase::buildParts() {
    Engine::Transform* root = GetTransform();
    GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(kFrameColor);
    textTitle = makePart("Title", root, true)->AddComponent<Engine::TextWidget>();
    objBottomBlock = makePart("BottomBlock", root, true);
    objBottomBlock->AddComponent<Engine::ImageWidget>()->SetColor(kBlockColor);
    objButtonBlock = makePart("ButtonBlock", root, false);
    Engine::Ref<UIPopupFramePrefabBase> self(this);
    buttonYes = makePart("ButtonYes", objButtonBlock->GetTransform(), true)->AddComponent<UIButton>();
    buttonYes->Clicked.Connect([self] { self->OnClickYes(); });
    buttonNo = makePart("ButtonNo", objButtonBlock->GetTransform(), true)->AddComponent<UIButton>();
    buttonNo->Clicked.Connect([self] { self->OnClickNo(); });
    imageButtonYes = buttonYes->GetSceneObject()->AddComponent<Engine::ImageWidget>();
    imageButtonNo = buttonNo->GetSceneObject()->AddComponent<Engine::ImageWidget>();
    textButtonYes = addLabel(*buttonYes->GetSceneObject());
    textButtonNo = addLabel(*buttonNo->GetSceneObject());
    objBottomClose = makePart("BottomClose", root, true);
    objBottomClose->AddComponent<Engine::ImageWidget>()->SetColor(kCloseColor);
    textBottomClose = addLabel(*objBottomClose);
    textBottomClose->SetText(kCloseMark);
    objBottomClose->AddComponent<UIButton>()->Clicked.Connect([self] { self->Close(); });
    for (UIButton* button : {buttonYes.Get(), buttonNo.Get(), objBottomClose->GetComponent<UIButton>()}) {
        button->AnimData = popupFrameButtonAnim();
    }
    // The back key presses the front frame's No or, where that is hidden, its close; a scene's own back
    // action runs only when no frame is open. The close joins last, so a frame showing both closes.
    buttonNo->SetEscapeFlag(true);
    objBottomClose->GetComponent<UIButton>()->SetEscapeFlag(true);
    rectContents = makePart("Contents", root, true)->GetTransform();
    layoutContents = kEmptyContentsSize;
    // Made after the parts above, so it lies in front of them, and inactive until it is needed.
    // Its image is fully transparent, so it hides nothing.
    objTouchCover = makePart("TouchCover", root, false);
    stretch(*objTouchCover);
    objTouchCover->AddComponent<Engine::ImageWidget>()->SetColor(kCoverColor);
    // There is no request yet, so the layout falls back to Normal with empty contents; SetUI
    // repeats both steps with the real values.
    styleTexts();
    layoutParts();
}

Engine::SceneObject* UIPopupFramePrefabBase::makePart(const std::string& name, Engine::Transform* parent,
                                                      bool active) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(part);
    part->SetActive(active);
    return part;
}

// The frame owns its contents from SetUI on and destroys them here. Clearing the callbacks
// releases whatever they captured. A frame that never got a request has taken nothing over.
void UIPopupFramePrefabBase::OnDestroy() {
    if (!classData) {
        return;
    }
    classData->actionClose = nullptr;
    classData->actionYes = nullptr;
    classData->actionNo = nullptr;
    classData->onCloseSuspend = nullptr;
    classData->onYesSuspend = nullptr;
    classData->onOpen = nullptr;
    if (Engine::SceneObject* contents = classData->objPopupContents.Get()) {
        Engine::Destroy(contents);
    }
    classData->objPopupContents = nullptr;
}

}  // namespace Brevant::UI
