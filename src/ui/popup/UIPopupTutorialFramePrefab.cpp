#include "ui/popup/UIPopupTutorialFramePrefab.h"

#include <utility>

namespace Brevant::UI {

UIPopupTutorialFramePrefab* UIPopupTutorialFramePrefab::Create(Engine::Transform* parent) {
    auto* frame = Engine::SceneObject::Create("UIPopupTutorialFrame", parent)
                      ->AddComponent<UIPopupTutorialFramePrefab>();
    frame->buildParts();
    frame->imagePolkaDot =
        makePart("PolkaDot", frame->GetTransform(), true)->AddComponent<Engine::ImageWidget>();
    return frame;
}

void UIPopupTutorialFramePrefab::SetUI(ClassData setting) {
    category = setting.category;
    backgroundType = setting.backgroundType;
    UIPopupFramePrefabBase::SetUI(std::move(setting));
}

void UIPopupTutorialFramePrefab::setUIMode(EnumPopupMode popupMode) {
    txtCategory = category == Category::Tutorial ? "チュートリアル" : "ヘルプ";
    imagePolkaDot->SetEnabled(backgroundType == BackgroundImage::PolkaDot);
    applyModeLayout(popupMode, nullptr);
}

}  // namespace Brevant::UI
