#include "ui/popup/UIPopupFramePrefabBase.h"

#include <algorithm>
#include <string>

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

}  // namespace

UIPopupFramePrefabBase::ClassDataBase::ClassDataBase()
    : strButtonNo(Define::GameDefine::CameraOnLine() ? catalogText("Common_Cancel") : "キャンセル"),
      strButtonYes(Define::GameDefine::CameraOnLine() ? catalogText("Common_Ok") : "OK"),
      strInnerText(catalogText("UIPopup_0000")) {}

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
    if (!contents->GetComponent<UIPopupInner>()) {
        Debug::LogWarning("UIPopupInnerがアタッチされてません");
        return false;
    }
    return true;
}

void UIPopupFramePrefabBase::SetUI(ClassDataBase setting) {
    classData = std::move(setting);
    placeContents();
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
    PlayEnter(data().onOpen);
}

void UIPopupFramePrefabBase::applyModeLayout(EnumPopupMode popupMode, Engine::SceneObject* bottomLine) {
    std::optional<PopupModeLayout> layout = PopupModeLayout::Of(popupMode);
    if (!layout) {
        return;
    }
    auto show = [](Engine::SceneObject* part, PopupModeLayout::Shown shown) {
        if (part && shown) {
            part->SetActive(*shown);
        }
    };
    show(objBottomBlock.Get(), layout->bottomBlock);
    show(objButtonBlock.Get(), layout->yesAndNo);
    if (layout->bottomClose) {
        SetActiveBottomoClose(*layout->bottomClose);
    }
    show(bottomLine, layout->bottomLine);
    if (popupMode == Mode::TopBottomLineMini) {
        data().strTitle.clear();
    }
}

void UIPopupFramePrefabBase::SetUIButtonImageYes(EnumButtonColorMode mode) {
    setButtonImage(*imageButtonYes, mode);
}

void UIPopupFramePrefabBase::setButtonImage(Engine::ImageWidget& image, EnumButtonColorMode mode) const {
    const auto index = static_cast<std::size_t>(mode);
    if (index < spriteButtonImages.size()) {
        image.SetSprite(spriteButtonImages[index]);
    }
}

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

void UIPopupFramePrefabBase::placeContents() {
    if (takesTextContents(data().popupMode) && !data().objPopupContents) {
        data().objPopupContents = UIPopupInnerText::Create(data().strInnerText)->GetSceneObject();
    }
    Engine::SceneObject* contents = data().objPopupContents.Get();
    if (!contents) {
        return;
    }
    contents->GetComponent<UIPopupInner>()->SetUI(this);
    Engine::Transform* transform = contents->GetTransform();
    transform->SetParent(rectContents.Get(), false);
    transform->SetLocalPosition({});
    transform->SetLocalScale(Engine::Vec3::One());
}

void UIPopupFramePrefabBase::Close() {
    if (isClosing) {
        return;
    }
    if (data().onCloseSuspend) {
        ClassDataBase::Suspend hold = data().onCloseSuspend;
        hold(proceedWith(&ClassDataBase::actionClose));
        return;
    }
    playExit(&ClassDataBase::actionClose);
}

void UIPopupFramePrefabBase::OnClickYes() {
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
    if (data().actionNo) {
        ClassDataBase::Action no = data().actionNo;
        no();
        return;
    }
    Close();
}

void UIPopupFramePrefabBase::SetUITitle(std::string str) {
    titleRowHeight = str.empty() ? kUntitledRowHeight : kTitleRowHeight;
    textTitle = str;
    if (classData) {
        classData->strTitle = std::move(str);
    }
}

void UIPopupFramePrefabBase::SetActiveBottomoClose(bool isActive) {
    objBottomClose->SetActive(isActive);
    if (isActive || !animParamaterBottomClose) {
        return;
    }
    auto listed = std::find(popupAnimators.begin(), popupAnimators.end(), animParamaterBottomClose);
    if (listed == popupAnimators.end()) {
        return;
    }
    // Out of the list first: the skip reports an end, which may start the next animation of the frame.
    popupAnimators.erase(listed);
    animParamaterBottomClose->SkipAnim(PopUpAnimeParameter::AnimType::In, 0);
}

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
    isClosing = true;
    SetActiveTouchCover(true);
    PlayExit([frame = Engine::Ref<UIPopupFramePrefabBase>(this), result] {
        if (!frame) {
            return;
        }
        ClassDataBase::Action action = frame->data().*result;
        ActionExtension::SafeCall(action);
        if (auto* layer = frame->GetSceneObject()->GetComponentInParent<UIPopupController>()) {
            layer->ClosedPopupPrefab(frame.Get());
        }
        Engine::Destroy(frame->GetSceneObject());
    });
}

void UIPopupFramePrefabBase::buildParts() {
    Engine::Transform* root = GetTransform();
    objBottomBlock = makePart("BottomBlock", root, true);
    objButtonBlock = makePart("ButtonBlock", root, false);
    Engine::Ref<UIPopupFramePrefabBase> self(this);
    buttonYes = makePart("ButtonYes", objButtonBlock->GetTransform(), true)->AddComponent<UIButton>();
    buttonYes->Clicked.Connect([self] { self->OnClickYes(); });
    buttonNo = makePart("ButtonNo", objButtonBlock->GetTransform(), true)->AddComponent<UIButton>();
    buttonNo->Clicked.Connect([self] { self->OnClickNo(); });
    imageButtonYes = buttonYes->GetSceneObject()->AddComponent<Engine::ImageWidget>();
    imageButtonNo = buttonNo->GetSceneObject()->AddComponent<Engine::ImageWidget>();
    objBottomClose = makePart("BottomClose", root, true);
    objBottomClose->AddComponent<UIButton>()->Clicked.Connect([self] { self->Close(); });
    for (UIButton* button : {buttonYes.Get(), buttonNo.Get(), objBottomClose->GetComponent<UIButton>()}) {
        button->AnimData = popupFrameButtonAnim();
    }
    rectContents = makePart("Contents", root, true)->GetTransform();
    objTouchCover = makePart("TouchCover", root, false);
}

Engine::SceneObject* UIPopupFramePrefabBase::makePart(const std::string& name, Engine::Transform* parent,
                                                      bool active) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    part->SetActive(active);
    return part;
}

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
