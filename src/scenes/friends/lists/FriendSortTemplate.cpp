/*
 * Builds the sort popup's contents in code and wraps the builder in a template asset. sortPopup
 * sizes the root, adds the touch, popup, view and controller components, then lays out the toggles
 * through sortToggle, which draws each one, ties it to its group and its controller handler, and
 * appends it to a list of the view. FriendSortView::Init later indexes those lists by enum value,
 * so the toggles must be created in the order of the enums.
 */
#include "scenes/friends/lists/FriendSortTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleGroup.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/FriendSortController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Sort {
namespace {

using P = UI::PopupTemplateParts;
using SortController = FriendSortController;

constexpr float kSortHeight = 300.0f;
constexpr float kSortTypeRow = 70.0f;
constexpr float kSortOrderRow = -50.0f;
constexpr Engine::Color kSortBoxColor{0.85f, 0.88f, 0.92f, 1.0f};
constexpr Engine::Color kSortMarkColor{0.95f, 0.45f, 0.55f, 1.0f};

// A box with its mark and the label right of it; the label, for the order labels that follow the type.
Engine::TextWidget* sortToggle(const std::string& name, Engine::Transform* at, Engine::Vec2 where, Engine::ToggleGroup* group,
                               SortController* controller, void (SortController::*handler)(bool),
                               std::vector<Engine::Ref<Engine::ToggleWidget>>& list) {
    // Box and label are placed relative to the given point: for where.x 190 the box goes to x 120
    // and the label to x 220.
    Engine::ImageWidget* box = P::Image(name, at, {where.x - 70.0f, where.y}, {44.0f, 44.0f}, kSortBoxColor);
    auto* toggle = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    toggle->SetMark(P::Image("Mark", box->GetTransform(), {0.0f, 0.0f}, {32.0f, 32.0f}, kSortMarkColor));
    toggle->SetGroup(group);
    // Taking the handler as a member pointer lets one function build both rows; the controller is
    // held by a Ref and tested before each call.
    toggle->ValueChanged.Connect([self = Engine::Ref<SortController>(controller), handler](bool on) {
        if (self) {
            (self.Get()->*handler)(on);
        }
    });
    // The place in the list is the toggle's index, so the first one added answers to enum value 0.
    list.emplace_back(toggle);
    Engine::TextWidget* label = P::Text(name + "Text", at, {where.x + 30.0f, where.y}, {150.0f, 44.0f}, 22);
    label->SetHitTarget(false);
    return label;
}

// The group object has no size and is not the toggles' parent: they hang on the same transform
// beside it and join it through SetGroup.
Engine::ToggleGroup* sortGroup(const char* name, Engine::Transform* at, float y) {
    return P::Rect(name, at, {0.0f, y}, {0.0f, 0.0f})->GetSceneObject()->AddComponent<Engine::ToggleGroup>();
}

void sortPopup(Engine::SceneObject& root) {
    using Localizer::LocalizeUtil;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({FriendSortTemplate::Width, kSortHeight});
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<FriendSortView>();
    auto* controller = root.AddComponent<SortController>();
    // Open refuses contents whose controller has no view, so the link has to be made here.
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    Engine::ToggleGroup* types = sortGroup("TypeToggleGroup", at, kSortTypeRow);
    sortToggle("LastPlayToggle", at, {-190.0f, kSortTypeRow}, types, controller, &SortController::OnClickLastPlayToggle,
               view->TypeToggleList)
        ->SetText(LocalizeUtil::GetString("Friend_Sort_LastPlayTime"));
    sortToggle("UserRankToggle", at, {0.0f, kSortTypeRow}, types, controller, &SortController::OnClickUserRankToggle,
               view->TypeToggleList)
        ->SetText(LocalizeUtil::GetString("Friend_Sort_Star"));
    sortToggle("TwitterLinkToggle", at, {190.0f, kSortTypeRow}, types, controller,
               &SortController::OnClickTwitterLinkToggle, view->TypeToggleList)
        ->SetText(LocalizeUtil::GetString("Friend_Sort_TwitterLink"));
    Engine::ToggleGroup* orders = sortGroup("OrderToggleGroup", at, kSortOrderRow);
    // The order labels are kept and get no text here, because SetTypeToggle words them for the
    // type shown.
    view->ascendingToggleText = sortToggle("AscendingToggle", at, {-120.0f, kSortOrderRow}, orders, controller,
                                           &SortController::OnClickAscendingOrderToggle, view->OrderToggleList);
    view->descendingToggleText = sortToggle("DescendingToggle", at, {120.0f, kSortOrderRow}, orders, controller,
                                            &SortController::OnClickDescendingOrderToggle, view->OrderToggleList);
}

}  // namespace

std::shared_ptr<Engine::Asset> FriendSortTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, sortPopup);
}

}  // namespace Brevant::Scenes::Friend::Sort
