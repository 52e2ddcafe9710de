/*
 * Keeps a chosen index into a list of options, mirrors that option in a caption and builds a
 * pop-up list to choose from. A click runs Show, which creates a blocker and a list under the root
 * canvas; clicking an item sends its index through SetValue and then closes the list, while
 * clicking the blocker just closes it. Both objects are built anew at each opening and destroyed
 * by Hide. Changes of the index go through set, which keeps it within the options, so that the
 * caption can look it up directly.
 */
#include "engine/widgets/DropdownWidget.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/events/EventRelay.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ButtonWidget.h"

namespace Engine {
namespace {

// A canvas of its own under the root, so that what it holds sorts over the screen it covers.
Canvas* addSortedCanvas(SceneObject* object, const Canvas& root, int order) {
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(root.SortingLayerName());
    canvas->SetSortingOrder(order);
    return canvas;
}

// Anchors on the parent's opposite corners with no size of its own make the rect follow the
// parent's size.
void stretch(LayoutRect* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

void DropdownWidget::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    set(value_, false);
    // set returns early when the index stays the same, yet the option at that index may now be
    // another one, so the caption is redrawn regardless.
    showCaption();
}

void DropdownWidget::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // Appending leaves the index valid. The caption changes when there were no options before,
    // since option 0 then becomes the one shown.
    showCaption();
}

void DropdownWidget::SetValue(int value) {
    set(value, true);
}

void DropdownWidget::SetValueWithoutNotify(int value) {
    set(value, false);
}

void DropdownWidget::set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none the index rests at 0. The empty
    // case is split off because clamp needs an upper bound that is not below the lower one.
    int kept = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (kept == value_) {
        return;
    }
    value_ = kept;
    showCaption();
    // The index and the caption are already new here, so a listener that reads Value gets the
    // number it was sent.
    if (notify) {
        ValueChanged.Emit(value_);
    }
}

void DropdownWidget::SetCaption(TextWidget* text, ImageWidget* picture) {
    captionText_ = text;
    captionPicture_ = picture;
    showCaption();
}

void DropdownWidget::SetItemStyle(const TextStyle& style, float itemHeight) {
    itemStyle_ = style;
    itemHeight_ = itemHeight;
}

void DropdownWidget::showCaption() {
    const DropdownOption* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (TextWidget* text = captionText_.Get()) {
        text->SetText(shown ? shown->text : "");
    }
    if (ImageWidget* picture = captionPicture_.Get()) {
        picture->SetSprite(shown ? shown->picture : nullptr);
        // An option without a picture, or no option at all, turns the image off instead of leaving
        // it enabled without a sprite.
        picture->SetEnabled(shown && shown->picture);
    }
}

void DropdownWidget::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        Show();
    }
}

void DropdownWidget::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the root canvas, not under this object, so they have to be
    // closed explicitly when the dropdown is disabled.
    Hide();
}

void DropdownWidget::Show() {
    if (IsShown() || options_.empty()) {
        return;
    }
    auto* canvas = GetSceneObject()->GetComponentInParent<Canvas>();
    if (!canvas) {
        Log::Error("A dropdown opens its list on a canvas, and has none above it: " + Name());
        return;
    }
    // Building under the outermost canvas lets the blocker stretch over all of it, however deep
    // the dropdown sits.
    SceneObject* root = canvas->RootCanvas()->GetSceneObject();
    blocker_ = makeBlocker(root);
    list_ = makeList(root);
}

void DropdownWidget::Hide() {
    Destroy(list_.Get());
    Destroy(blocker_.Get());
    // IsShown reads this reference, so clearing it lets Show open a new list.
    list_ = nullptr;
    blocker_ = nullptr;
}

SceneObject* DropdownWidget::makeBlocker(SceneObject* canvasObject) {
    SceneObject* blocker = SceneObject::Create("Blocker", canvasObject->GetTransform());
    const Canvas& root = *canvasObject->GetComponent<Canvas>();
    // One order below the list: the blocker lies over the rest of the screen, but the items stay
    // on top of it and get their own clicks.
    addSortedCanvas(blocker, root, kListSortingOrder - 1);
    stretch(LayoutRect::Ensure(blocker));
    // Alpha 0 keeps the blocker invisible while it still has an image to be hit.
    blocker->AddComponent<ImageWidget>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->AddComponent<EventRelay>()->On(PointerEventKind::Click, [this](PointerEventData&) { Hide(); });
    return blocker;
}

// Below the dropdown, as wide as it, as tall as its items.
SceneObject* DropdownWidget::makeList(SceneObject* canvasObject) {
    SceneObject* list = SceneObject::Create("Dropdown List", canvasObject->GetTransform());
    const Canvas& root = *canvasObject->GetComponent<Canvas>();
    addSortedCanvas(list, root, kListSortingOrder);
    LayoutRect* rect = LayoutRect::Ensure(list);
    const LayoutRect* own = GetTransform()->GetLayoutRect();
    Transform* canvasTransform = canvasObject->GetTransform();
    // Corners 0 and 3 are the lower left and lower right. They are taken into the canvas's space
    // because the list is the canvas's child, and the dropdown may be nested or scaled
    // differently.
    Vec3 lowerLeft = canvasTransform->InverseTransformPoint(own->WorldCorners()[0]);
    Vec3 lowerRight = canvasTransform->InverseTransformPoint(own->WorldCorners()[3]);
    // With its pivot at the top left, the list hangs down from the dropdown's lower left corner.
    rect->SetPivot({0.0f, 1.0f});
    // Three options at the default height of 40 give a list 120 tall.
    rect->SetSizeDelta({lowerRight.x - lowerLeft.x, itemHeight_ * static_cast<float>(options_.size())});
    rect->SetAnchoredPosition({lowerLeft.x, lowerLeft.y});
    list->AddComponent<ImageWidget>();
    auto* column = list->AddComponent<ColumnLayout>();
    // Rows are widened to the list's width but not stretched in height, so each keeps its item
    // height.
    column->SetForcesChildExpand(true, false);
    list->AddComponent<FitToContent>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        makeItem(list, i);
    }
    return list;
}

void DropdownWidget::makeItem(SceneObject* list, int index) {
    const DropdownOption& option = options_[static_cast<size_t>(index)];
    SceneObject* item =
        SceneObject::Create("Item " + std::to_string(index) + ": " + option.text, list->GetTransform());
    item->AddComponent<LayoutSizes>()->SetPreferredSize(-1.0f, itemHeight_);
    auto* background = item->AddComponent<ImageWidget>();
    if (index == value_) {
        background->SetColor({0.85f, 0.85f, 0.85f, 1.0f});
    }
    // The index is captured by value, one per item. Hide comes last because it destroys the list
    // that holds this button.
    item->AddComponent<ButtonWidget>()->Clicked.Connect([this, index] {
        SetValue(index);
        Hide();
    });
    SceneObject* label = SceneObject::Create("Item Label", item->GetTransform());
    auto* text = label->AddComponent<TextWidget>();
    text->SetStyle(itemStyle_);
    text->SetText(option.text);
    // Label and picture take no hits, so a click on them lands on the item's background and
    // reaches its button.
    text->SetHitTarget(false);
    stretch(label->GetTransform()->GetLayoutRect());
    if (option.picture) {
        SceneObject* picture = SceneObject::Create("Item Picture", item->GetTransform());
        auto* image = picture->AddComponent<ImageWidget>();
        image->SetSprite(option.picture);
        image->SetPreserveAspect(true);
        image->SetHitTarget(false);
        LayoutRect* pictureRect = picture->GetTransform()->GetLayoutRect();
        pictureRect->SetAnchorMin({0.0f, 0.0f});
        pictureRect->SetAnchorMax({0.0f, 1.0f});
        pictureRect->SetPivot({0.0f, 0.5f});
        // Anchored along the item's left edge over its full height, with the item height as width,
        // the picture gets a square area.
        pictureRect->SetSizeDelta({itemHeight_, 0.0f});
    }
}

}  // namespace Engine
