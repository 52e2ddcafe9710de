/*
 * Builds the found players' popup, its rows and its sort popup in code: the builders add
 * components to the root they receive, fill the view's fields and connect buttons and toggles to
 * controller methods. Set wraps the two popups as named templates, while the row's builder goes to
 * the list inside the first. Positions are offsets from the parent's centre, so a left edge is
 * minus half the width. Signal handlers hold their target through a Ref and skip the call when it
 * is gone.
 */
#include "scenes/friends/search/FriendTwitterSearchTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleGroup.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/friends/search/FriendTwitterSearchController.h"
#include "scenes/friends/search/FriendTwitterSortController.h"
#include "scenes/friends/search/ScrollListItemFriendTwitterSearch.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/CharaIconTemplate.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using TwitterRowParts = FriendTemplates;

constexpr int kTwitterVisibleRows = 5;
// Four and a half row heights, half a row less than the five visible rows given to the list, so
// the last of them is cut at the lower edge.
constexpr float kTwitterListHeight = TwitterRowParts::RowHeight * 4.5f;
constexpr float kTwitterHeaderHeight = 100.0f;
constexpr Engine::Color kTwitterButtonColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color kTwitterSortColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color kTwitterStarColor{0.95f, 0.78f, 0.20f, 1.0f};
constexpr Engine::Color kTwitterInfoColor{0.88f, 0.94f, 0.99f, 1.0f};
constexpr Engine::Color kTwitterBoxColor{0.85f, 0.88f, 0.92f, 1.0f};
constexpr Engine::Color kTwitterMarkColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr float kSortWidth = 560.0f;

// Takes the click handler as a member pointer, so one function serves buttons of different
// controllers; the controller type is deduced from the arguments.
template <class Controller>
UI::UIButton* twitterButton(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                            Engine::Color color, const std::string& text, Controller* controller,
                            void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, size, color, text, 24);
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return made;
}

void twitterRowOf(Engine::SceneObject& root) {
    // The row is 20 narrower and 10 lower than the space it is given, which leaves a gap between
    // neighbours.
    const Engine::Vec2 size{TwitterRowParts::Width - 20.0f, TwitterRowParts::RowHeight - 10.0f};
    UI::RecyclingListTemplate::RowRoot(root, size);
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* row = root.AddComponent<ScrollListItemFriendTwitterSearch>();
    Engine::Transform* at = root.GetTransform();
    // Measured from the centre, so left + 80 lies 80 inside the left edge and -left - 90 lies 90
    // inside the right one.
    const float left = -size.x / 2;
    const float side = UI::CharaIconTemplate::Side;
    row->charaIconRoot = P::Rect("CharaIconRoot", at, {left + 80.0f, 0.0f}, {side, side})->GetSceneObject();
    row->charaIconTemplate = UI::CharaIconTemplate::Make();
    row->titleIcon = P::Picture("TitleIcon", at, {left + 260.0f, 45.0f}, {200.0f, 30.0f});
    // The texts are placed by their centres. The name, 220 wide at 270, spans 160 to 380 from the
    // left edge; the star mark spans 383 to 407 and its number 415 to 525. Widening one means
    // moving the next.
    row->userNameText = TwitterRowParts::Label("UserName", at, {left + 270.0f, 8.0f}, {220.0f, 40.0f}, 26);
    P::Image("StarMark", at, {left + 395.0f, 8.0f}, {24.0f, 24.0f}, kTwitterStarColor);
    row->userStarText = TwitterRowParts::Label("UserStar", at, {left + 470.0f, 8.0f}, {110.0f, 40.0f}, 24);
    row->lastLoginText = TwitterRowParts::Label("LastLogin", at, {left + 270.0f, -40.0f}, {220.0f, 34.0f}, 20);
    // The status and the account info below take the same rectangle, 160 wide and centred 90 from
    // the right edge, which leaves a margin of 10. Each has its own root object, so that they can
    // be switched separately.
    row->twitterStatusRoot = P::Rect("TwitterStatus", at, {-left - 90.0f, 0.0f}, {160.0f, 120.0f})->GetSceneObject();
    Engine::ImageWidget* info = P::Image("TwitterInfo", at, {-left - 90.0f, 0.0f}, {160.0f, 120.0f}, kTwitterInfoColor);
    row->twitterInfoRoot = info->GetSceneObject();
    row->twitterIconImage = P::Image("TwitterIcon", info->GetTransform(), {0.0f, 18.0f}, {64.0f, 64.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Starts disabled, so that no plain white square shows while the row has no picture.
    row->twitterIconImage->SetEnabled(false);
    row->twitterNameText = P::Centred(TwitterRowParts::Label("TwitterName", info->GetTransform(), {0.0f, -40.0f}, {156.0f, 30.0f}, 18));
    TwitterRowParts::RowTouch(root, *row);
    const Engine::Ref<ScrollListItemFriendTwitterSearch> self(row);
    // The list announces a row's new number through this listener, and the row passes it to its
    // own OnChangeNumber.
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

void twitterSearch(Engine::SceneObject& root) {
    // The header and the list fill the height exactly: the header takes the upper 100, and the
    // list's centre, half its own height below that, puts its lower edge at -height / 2.
    const float height = kTwitterHeaderHeight + kTwitterListHeight;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({TwitterRowParts::Width, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<FriendTwitterSearchView>();
    auto* controller = root.AddComponent<FriendTwitterSearchController>();
    // The controller reaches its widgets only through this field, so it is set as soon as both
    // components exist.
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    const float top = height / 2;
    using C = FriendTwitterSearchController;
    // At top - 50 the buttons are centred in the header of 100; being 64 high, they keep 18 free
    // above and below. Centres at -160 and 160 with a width of 260 leave 60 between them.
    view->LumpFollowButton = twitterButton("LumpFollow", at, {-160.0f, top - 50.0f}, {260.0f, 64.0f}, kTwitterButtonColor,
                                           LocalizeUtil::GetString("PrefabFriendSearch_0007"), controller, &C::OnAllFollowClick);
    // Made without text, because Show writes the current sort's name into the label fetched on the
    // next statement.
    view->SortFilterButton = twitterButton("SortFilter", at, {160.0f, top - 50.0f}, {260.0f, 64.0f}, kTwitterSortColor, {},
                                           controller, &C::OnSortClick);
    view->sortButtonText = view->SortFilterButton->GetSceneObject()->GetComponentInChildren<Engine::TextWidget>();
    view->commonUIList = UI::RecyclingListTemplate::List(
        at, {0.0f, top - kTwitterHeaderHeight - kTwitterListHeight / 2}, {TwitterRowParts::Width, kTwitterListHeight},
        std::make_shared<Engine::Template>("ScrollListItemFriendTwitterSearch", twitterRowOf), kTwitterVisibleRows);
    view->noOneText = P::Centred(TwitterRowParts::Label("NoOne", at, {0.0f, top - kTwitterHeaderHeight - 80.0f}, {TwitterRowParts::Width, 50.0f}, 26,
                                          LocalizeUtil::GetString("PrefabFriend_0012")))
                          ->GetSceneObject();
    // Hidden until Show has a count to judge by; otherwise the words would stand over a list not
    // yet filled.
    view->noOneText->SetActive(false);
}

// Makes one choice, a box with its mark and a label beside it, and hands the label back through
// the last parameter, since the caller sets its text. Around the offset the box spans -112 to -68
// and the label -60 to 120, so offsets of -130 and 130 stay inside the popup's width of 560.
Engine::ToggleWidget* sortChoice(const std::string& name, Engine::Transform* at, Engine::Vec2 offset,
                                 Engine::ToggleGroup* group, FriendTwitterSortController* controller,
                                 void (FriendTwitterSortController::*handler)(bool), Engine::TextWidget** label) {
    Engine::ImageWidget* box = P::Image(name, at, {offset.x - 90.0f, offset.y}, {44.0f, 44.0f}, kTwitterBoxColor);
    auto* toggle = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    toggle->SetMark(P::Image("Mark", box->GetTransform(), {}, {32.0f, 32.0f}, kTwitterMarkColor));
    toggle->SetGroup(group);
    *label = TwitterRowParts::Label((name + "Text").c_str(), at, {offset.x + 30.0f, offset.y}, {180.0f, 44.0f}, 24);
    // The handler gets both changes, on and off, and has to tell them apart itself.
    toggle->ValueChanged.Connect([self = Engine::Ref<FriendTwitterSortController>(controller), handler](bool on) {
        if (self) {
            (self.Get()->*handler)(on);
        }
    });
    return toggle;
}

void twitterSort(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({kSortWidth, 260.0f});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<FriendTwitterSortView>();
    auto* controller = root.AddComponent<FriendTwitterSortController>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    using C = FriendTwitterSortController;
    // Two groups, so that one type and one order can be on together; a single group would let them
    // switch each other off. The rectangles have no size and only carry the groups: the toggles
    // sit on the root and join through SetGroup.
    auto* types = P::Rect("TypeGroup", at, {}, {})->GetSceneObject()->AddComponent<Engine::ToggleGroup>();
    auto* orders = P::Rect("OrderGroup", at, {}, {})->GetSceneObject()->AddComponent<Engine::ToggleGroup>();
    Engine::TextWidget* label = nullptr;
    // The push order matters: the sort popup picks a toggle by the numeric value of the type or
    // order, so a toggle's place in its list must equal that value.
    view->typeToggles.emplace_back(sortChoice("LastPlayToggle", at, {-130.0f, 60.0f}, types, controller, &C::OnClickLastPlayToggle, &label));
    label->SetText(LocalizeUtil::GetString("PrefabFriendSearch_0008"));
    view->typeToggles.emplace_back(sortChoice("UserRankToggle", at, {130.0f, 60.0f}, types, controller, &C::OnClickUserRankToggle, &label));
    label->SetText(LocalizeUtil::GetString("PrefabFriendSearch_0009"));
    view->orderToggles.emplace_back(
        sortChoice("AscendingToggle", at, {-130.0f, -50.0f}, orders, controller, &C::OnClickAscendingOrderToggle, &label));
    // Kept in the view, unlike the type labels, because the words for the order change with the
    // chosen type. The variable is reused, so it has to be read before the next choice is made.
    view->ascendingToggleText = label;
    view->orderToggles.emplace_back(
        sortChoice("DescendingToggle", at, {130.0f, -50.0f}, orders, controller, &C::OnClickDescendingOrderToggle, &label));
    view->descendingToggleText = label;
}

}  // namespace

// SearchName has to stay the last part of the search controller's ContentPath, or Open no longer
// finds the template.
std::vector<std::shared_ptr<Engine::Asset>> FriendTwitterSearchTemplates::Set() {
    return {std::make_shared<Engine::Template>(SearchName, twitterSearch),
            std::make_shared<Engine::Template>(SortName, twitterSort)};
}

}  // namespace Brevant::Scenes::Friend::Search
