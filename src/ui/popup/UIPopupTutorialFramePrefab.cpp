/*
 * Adds a tiled ground and a category tab to the parts of the base frame. Create builds the base
 * parts first and then these; SetUI stores the category and ground type, styles the tab's text and
 * hands over to the base. setUIMode turns the two stored values into the label and the visible
 * ground, while layoutTopEdge places the tab on the top edge.
 */
#include "ui/popup/UIPopupTutorialFramePrefab.h"

#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "ui/common/CommonPictures.h"

namespace Brevant::UI {
namespace {

// The category tab of the stand-in template: a coloured tab standing on the frame's top edge, towards
// its left side.
constexpr Engine::Vec2 kCategoryTabSize{200.0f, 48.0f};
constexpr float kCategoryTabInset = 40.0f;
constexpr Engine::Color kCategoryTabColor{0.95f, 0.55f, 0.15f, 1.0f};
constexpr int kCategoryTextSize = 24;

}  // namespace

UIPopupTutorialFramePrefab* UIPopupTutorialFramePrefab::Create(Engine::Transform* parent) {
    auto* frame = Engine::SceneObject::Create("UIPopupTutorialFrame", parent)
                      ->AddComponent<UIPopupTutorialFramePrefab>();
    frame->buildParts();
    frame->buildTutorialParts();
    return frame;
}

void UIPopupTutorialFramePrefab::buildTutorialParts() {
    Engine::SceneObject* ground = makePart("PolkaDot", GetTransform(), true);
    Engine::LayoutRect* cover = Engine::LayoutRect::Ensure(ground);
    cover->SetAnchorMin({0.0f, 0.0f});
    cover->SetAnchorMax({1.0f, 1.0f});
    // With anchors at the parent's corners, a zero size delta makes the ground exactly as large as
    // the frame, and it follows later size changes.
    cover->SetSizeDelta({0.0f, 0.0f});
    // Over the frame's own plain ground and under every other part.
    ground->GetTransform()->SetAsFirstSibling();
    imagePolkaDot = ground->AddComponent<Engine::ImageWidget>();
    imagePolkaDot->SetSprite(CommonPictures::Sprite(PolkaDotPicture));
    imagePolkaDot->SetType(Engine::ImageType::Tiled);

    objCategoryTab = makePart("CategoryTab", GetTransform(), true);
    objCategoryTab->AddComponent<Engine::ImageWidget>()->SetColor(kCategoryTabColor);
    Engine::SceneObject* label = makePart("Category", objCategoryTab->GetTransform(), true);
    Engine::LayoutRect* fill = Engine::LayoutRect::Ensure(label);
    fill->SetAnchorMin({0.0f, 0.0f});
    fill->SetAnchorMax({1.0f, 1.0f});
    fill->SetSizeDelta({0.0f, 0.0f});
    txtCategory = label->AddComponent<Engine::TextWidget>();
    layoutParts();
}

void UIPopupTutorialFramePrefab::SetUI(ClassData setting) {
    // Kept in members before setting is moved away, because setUIMode receives just the mode and
    // reads these two.
    category = setting.category;
    backgroundType = setting.backgroundType;
    Engine::TextStyle style = layerTextStyle();
    style.size = kCategoryTextSize;
    style.color = Engine::Color::White();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    txtCategory->SetStyle(style);
    UIPopupFramePrefabBase::SetUI(std::move(setting));
}

void UIPopupTutorialFramePrefab::setUIMode(EnumPopupMode popupMode) {
    txtCategory->SetText(category == Category::Tutorial ? "チュートリアル" : "ヘルプ");
    imagePolkaDot->SetEnabled(backgroundType == BackgroundImage::PolkaDot);
    applyModeLayout(popupMode, nullptr);
}

void UIPopupTutorialFramePrefab::layoutTopEdge(float top, float width) {
    // Create runs buildParts before the tab is made, so a layout at that stage has no tab to
    // place.
    if (!objCategoryTab) {
        return;
    }
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(objCategoryTab.Get());
    rect->SetSizeDelta(kCategoryTabSize);
    // Measured from the frame's middle: for a width of 600 and a top of 300, x is -300 + 40 + 100
    // = -160 and y is 300 + 24 = 324, so the tab starts 40 in from the left and stands on the
    // edge.
    rect->SetAnchoredPosition(
        {-width / 2.0f + kCategoryTabInset + kCategoryTabSize.x / 2.0f, top + kCategoryTabSize.y / 2.0f});
}

}  // namespace Brevant::UI
