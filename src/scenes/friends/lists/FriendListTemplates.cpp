/*
 * Builds the follower and block list popups in code, part by part. Both builders put the popup's
 * components on the root, join the controller to its view, and call one shared helper for the
 * size, the list and the empty notice; the follower popup then adds its filter and sort button in
 * the header strip. The builders only make and connect the parts, and the texts that depend on
 * data are set later by the views and rows.
 */
#include "scenes/friends/lists/FriendListTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/DropdownWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/FriendBlockListController.h"
#include "scenes/friends/lists/FriendFollowerController.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "ui/widgets/CharaIconTemplate.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend {
namespace {

using P = UI::PopupTemplateParts;
using T = FriendTemplates;
using Localizer::LocalizeUtil;
using Follow::ScrollListItemFriendFollow;

constexpr int FollowVisibleRows = 5;
// The list is four and a half row heights tall, so with rows one RowHeight apart and the list at
// its top, four show whole and the fifth is cut in half.
constexpr float FollowListHeight = T::RowHeight * 4.5f;
constexpr float FollowHeaderHeight = 90.0f;
constexpr Engine::Color FollowOnColor{0.35f, 0.60f, 0.85f, 1.0f};
constexpr Engine::Color FollowOffColor{0.70f, 0.70f, 0.72f, 1.0f};
constexpr Engine::Color LinkColor{0.30f, 0.65f, 0.90f, 1.0f};
constexpr Engine::Color StarColor{0.95f, 0.78f, 0.20f, 1.0f};
constexpr Engine::Color ChoiceColor{0.90f, 0.90f, 0.95f, 1.0f};
constexpr Engine::Color SortColor{0.55f, 0.62f, 0.85f, 1.0f};

// Makes a coloured plate with a centred label as its child, so switching the plate's object on or
// off takes the label with it.
Engine::ImageWidget* followMark(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                                Engine::Color color, const char* key) {
    Engine::ImageWidget* mark = P::Image(name, at, offset, size, color);
    P::Centred(T::Label("Label", mark->GetTransform(), {}, size, 18, LocalizeUtil::GetString(key)));
    return mark;
}

// Builds one row for either list and hands its parts to the row component, which fills them later.
// The StarMark image is not handed over, as it stays the same for every player.
void followRowOf(Engine::SceneObject& root) {
    const Engine::Vec2 size{T::Width - 20.0f, T::RowHeight - 10.0f};
    UI::RecyclingListTemplate::RowRoot(root, size);
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* row = root.AddComponent<ScrollListItemFriendFollow>();
    Engine::Transform* at = root.GetTransform();
    // Offsets count from the row's middle and left is negative, so left + n lies n from the left
    // edge and -left - n lies n from the right. In a row 700 wide left is -350: left + 80 gives
    // -270, and -left - 75 gives 275.
    const float left = -size.x / 2;
    const float side = UI::CharaIconTemplate::Side;
    // Only an empty holder is placed here; the icon's template is kept beside it on the row.
    row->charaIconRoot = P::Rect("CharaIconRoot", at, {left + 80.0f, 0.0f}, {side, side})->GetSceneObject();
    row->charaIconTemplate = UI::CharaIconTemplate::Make();
    row->titleIcon = P::Picture("TitleIcon", at, {left + 260.0f, 45.0f}, {200.0f, 30.0f});
    row->userNameText = T::Label("UserName", at, {left + 270.0f, 8.0f}, {220.0f, 40.0f}, 26);
    P::Image("StarMark", at, {left + 395.0f, 8.0f}, {24.0f, 24.0f}, StarColor);
    row->userStarText = T::Label("UserStar", at, {left + 470.0f, 8.0f}, {110.0f, 40.0f}, 24);
    row->lastLoginText = T::Label("LastLogin", at, {left + 270.0f, -40.0f}, {220.0f, 34.0f}, 20);
    // The follow and unfollow marks share one spot and size, so they can only be told apart when
    // one of them is off.
    row->followImage = followMark("Follow", at, {-left - 75.0f, 35.0f}, {130.0f, 34.0f}, FollowOnColor, "PrefabFriend_0006");
    row->unfollowImage = followMark("Unfollow", at, {-left - 75.0f, 35.0f}, {130.0f, 34.0f}, FollowOffColor,
                                    "PrefabFriend_0007");
    // Both link marks hang under this one object, again on the same spot, so a single switch hides
    // the pair.
    Engine::SceneObject* status = P::Rect("TwitterStatus", at, {-left - 75.0f, -25.0f}, {130.0f, 34.0f})->GetSceneObject();
    row->twitterStatusRoot = status;
    row->twiterFollowImage =
        followMark("TwitterFollow", status->GetTransform(), {}, {130.0f, 34.0f}, LinkColor, "PrefabFriend_0016")->GetSceneObject();
    row->twiterUnfollowImage = followMark("TwitterUnfollow", status->GetTransform(), {}, {130.0f, 34.0f}, FollowOffColor,
                                          "PrefabFriend_0017")
                                   ->GetSceneObject();
    // Off from the start, so a row shows no link mark until something turns the holder on.
    status->SetActive(false);
    T::RowTouch(root, *row);
    const Engine::Ref<ScrollListItemFriendFollow> self(row);
    // Forwards the list's number change to the row itself; this is how a row learns which record
    // it now stands for.
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

// The popup's ground with its list under `header` high of the popup's own parts; the list and its empty
// text are handed back through the view.
template <class View>
void followListBody(Engine::SceneObject& root, View& view, float header) {
    // Offsets count from the popup's middle. With a header of 90 and a list of 900 the height is
    // 990 and top is 495; the list's centre falls at -45, so it runs from 405, just under the
    // header, down to the popup's bottom edge at -495.
    const float height = header + FollowListHeight;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, height});
    // Looked up, not added, so the builder must have put UIPopupInner on the root before calling
    // this.
    view.popup = root.GetComponent<UI::UIPopupInner>();
    const float top = height / 2;
    view.commonUIList = UI::RecyclingListTemplate::List(
        root.GetTransform(), {0.0f, top - header - FollowListHeight / 2}, {T::Width, FollowListHeight},
        std::make_shared<Engine::Template>("ScrollListItemFriendFollow", followRowOf), FollowVisibleRows);
    view.noOneText = P::Centred(T::Label("NoOne", root.GetTransform(), {0.0f, top - header - 80.0f}, {T::Width, 50.0f},
                                            26, LocalizeUtil::GetString("PrefabFriend_0012")))
                         ->GetSceneObject();
    // Hidden until the view has a count and decides whether the notice is needed.
    view.noOneText->SetActive(false);
}

}  // namespace

// The shared body comes before the filter and the sort button, which are placed in the header
// strip that it leaves free above the list.
void FriendListTemplates::BuildFollower(Engine::SceneObject& root) {
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<Follower::FriendFollowerView>();
    auto* controller = root.AddComponent<Follower::FriendFollowerController>();
    controller->view = view;
    followListBody(root, *view, FollowHeaderHeight);
    Engine::Transform* at = root.GetTransform();
    // The middle of the header strip. With a list of 900, half of 990 less half of 90 gives 450,
    // so the strip runs from 495 down to 405, where the list begins.
    const float y = (FollowHeaderHeight + FollowListHeight) / 2 - FollowHeaderHeight / 2;
    // With the sort button this fills -300 to 300: the filter takes -300 to 0 and the button 40 to
    // 300, leaving a gap of 40.
    Engine::ImageWidget* choice = P::Image("Filter", at, {-150.0f, y}, {300.0f, 60.0f}, ChoiceColor);
    auto* dropdown = choice->GetSceneObject()->AddComponent<Engine::DropdownWidget>();
    dropdown->SetCaption(T::Label("Caption", choice->GetTransform(), {10.0f, 0.0f}, {280.0f, 56.0f}, 22));
    const Engine::Ref<Follower::FriendFollowerController> self(controller);
    // The dropdown has no options yet; the view's initDropdown adds them when the controller is
    // initialised. The reference is tested because the signal may fire after the controller is
    // gone.
    dropdown->ValueChanged.Connect([self](int value) {
        if (self) {
            self->OnFilterUpdate(value);
        }
    });
    view->filterDropdown = dropdown;
    Engine::ImageWidget* sort = P::Image("Sort", at, {170.0f, y}, {260.0f, 60.0f}, SortColor);
    view->sortButtonText = P::Centred(T::Label("Label", sort->GetTransform(), {}, {260.0f, 56.0f}, 22));
    // The label covers most of the button, so it must not take touches itself; they fall through
    // to the button under it.
    view->sortButtonText->SetHitTarget(false);
    sort->GetSceneObject()->AddComponent<UI::UIButton>()->Clicked.Connect([self] {
        if (self) {
            self->OnSortClick();
        }
    });
}

// The same body with no header: the list starts at the popup's top edge and fills its whole
// height, and there is no filter or sort button to connect.
void FriendListTemplates::BuildBlockList(Engine::SceneObject& root) {
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<BlockList::FriendBlockListView>();
    root.AddComponent<BlockList::FriendBlockListController>()->view = view;
    followListBody(root, *view, 0.0f);
}

}  // namespace Brevant::Scenes::Friend
