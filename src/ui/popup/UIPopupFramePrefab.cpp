#include "ui/popup/UIPopupFramePrefab.h"

#include <optional>

namespace Brevant::UI {
namespace {

// How a mode shows a part: on, off, or as the template has it.
using Shown = std::optional<bool>;
constexpr Shown On = true;
constexpr Shown Off = false;
constexpr Shown Kept = std::nullopt;

struct ModeLayout {
    Shown bottomBlock;
    Shown yesAndNo;
    Shown bottomClose;
    Shown bottomLine;
};

std::optional<ModeLayout> layoutOf(UIPopupFramePrefabBase::EnumPopupMode mode) {
    using Mode = UIPopupFramePrefabBase::EnumPopupMode;
    switch (mode) {
        case Mode::Normal:
            return ModeLayout{On, Off, On, Kept};
        case Mode::BottomHide:
            return ModeLayout{Kept, Off, Off, On};
        case Mode::CloseOnly:
            return ModeLayout{Off, Kept, On, On};
        case Mode::YesNo:
            return ModeLayout{On, On, Off, Kept};
        case Mode::NormalBottomBlockHide:
            return ModeLayout{Off, Kept, On, Kept};
        case Mode::NormalLineMini:
            return ModeLayout{Kept, Off, Kept, Kept};
        case Mode::TopBottomLineMini:
            return ModeLayout{Off, Kept, Kept, On};
        case Mode::NormalAndYesNo:
            return ModeLayout{On, On, On, Off};
    }
    return std::nullopt;
}

void show(Engine::SceneObject& part, Shown shown) {
    if (shown) {
        part.SetActive(*shown);
    }
}

}  // namespace

UIPopupFramePrefab* UIPopupFramePrefab::Create(Engine::Transform* parent) {
    auto* frame = Engine::SceneObject::Create("UIPopupFrame", parent)->AddComponent<UIPopupFramePrefab>();
    frame->buildParts();
    frame->objBottomLine = makePart("BottomLine", frame->GetTransform(), false);
    return frame;
}

void UIPopupFramePrefab::setUIMode(EnumPopupMode popupMode) {
    std::optional<ModeLayout> layout = layoutOf(popupMode);
    if (!layout) {
        return;
    }
    show(*objBottomBlock, layout->bottomBlock);
    show(*objButtonBlock, layout->yesAndNo);
    if (layout->bottomClose) {
        SetActiveBottomoClose(*layout->bottomClose);
    }
    show(*objBottomLine, layout->bottomLine);
    if (popupMode == EnumPopupMode::TopBottomLineMini) {
        data().strTitle.clear();
    }
}

}  // namespace Brevant::UI
