/*
 * Builds the friend screens' templates in code. BuildRanking makes the ranking popup: it sizes the
 * root, adds the view and the controller, then creates header, search button and recycling list,
 * storing the widgets in the view as it goes. The list makes its rows from rankingRowOf, which
 * fills the row's fields and connects its buttons. Click handlers hold a reference to their target
 * and test it before calling. Set gathers the ranking with the follower, block list, sort and
 * search templates.
 */
#include "scenes/friends/ranking/FriendTemplates.h"

#include <string>
#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/FriendListTemplates.h"
#include "scenes/friends/lists/FriendSortTemplate.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/friends/search/FriendSearchTemplates.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "ui/widgets/CharaIconTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLongPress.h"

namespace Brevant::Scenes::Friend {
namespace {

using P = UI::PopupTemplateParts;
using T = FriendTemplates;
using Localizer::LocalizeUtil;
using Ranking::ScrollListItemFriendRanking;
using Friends::FriendRankingController;

constexpr int RankingVisibleRows = 5;
// With the list at a row's top edge, this window holds four whole rows and half of the fifth,
// which is why RankingVisibleRows is five. Change the two together.
constexpr float RankingListHeight = T::RowHeight * 4.5f;
// The header's lowest buttons are centred 145 below the top and are 70 high, so they end at 180
// and leave 10 before the list.
constexpr float RankingHeaderHeight = 190.0f;
// Holds the 70 high Close button at its middle, with 15 free above and below.
constexpr float RankingCloseHeight = 100.0f;
constexpr Engine::Color SelfRowColor{1.0f, 0.90f, 0.70f, 1.0f};
constexpr Engine::Color MenuButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color HeartColor{0.95f, 0.40f, 0.55f, 1.0f};
constexpr Engine::Color GreyHeartColor{0.65f, 0.65f, 0.68f, 1.0f};
constexpr Engine::Color SentColor{0.70f, 0.70f, 0.72f, 1.0f};
constexpr Engine::Color GoldColor{0.95f, 0.78f, 0.20f, 1.0f};
constexpr Engine::Color SilverColor{0.75f, 0.77f, 0.82f, 1.0f};
constexpr Engine::Color BronzeColor{0.80f, 0.52f, 0.30f, 1.0f};
constexpr Engine::Color RankColor{0.55f, 0.45f, 0.40f, 1.0f};
constexpr Engine::Color FollowerMarkColor{0.35f, 0.60f, 0.85f, 1.0f};
constexpr Engine::Color QuitColor{0.62f, 0.62f, 0.70f, 1.0f};

// A coloured mark with a word or a number on it, hidden until the row shows it.
Engine::SceneObject* rankingMark(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                                 Engine::Color color, const std::string& text) {
    Engine::ImageWidget* mark = P::Image(name, at, offset, size, color);
    // The label is a child of the mark, so switching the mark's object switches its text as well.
    P::Centred(T::Label("Label", mark->GetTransform(), {}, size, 22, text));
    mark->GetSceneObject()->SetActive(false);
    return mark->GetSceneObject();
}

// Makes a button labelled with the localized text of `key` and calls `clicked` on the owner. The
// owner type is deduced from the pointer, so any component with a plain void method can be the
// target.
template <class Owner>
UI::UIButton* rankingButton(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                            Engine::Color color, const char* key, int fontSize, Owner* owner, void (Owner::*clicked)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, size, color, LocalizeUtil::GetString(key), fontSize);
    made->Clicked.Connect([self = Engine::Ref<Owner>(owner), clicked] {
        if (self) {
            (self.Get()->*clicked)();
        }
    });
    return made;
}

// The three medals and the plain mark share one place, so the row has to show one at a time. All
// four start hidden.
void rankingRanks(ScrollListItemFriendRanking& row, Engine::Transform* at, float left) {
    const Engine::Vec2 place{left + 45.0f, 0.0f};
    const Engine::Vec2 size{64.0f, 64.0f};
    row.rankingTop1Image = rankingMark("Top1", at, place, size, GoldColor, "1");
    row.rankingTop2Image = rankingMark("Top2", at, place, size, SilverColor, "2");
    row.rankingTop3Image = rankingMark("Top3", at, place, size, BronzeColor, "3");
    Engine::ImageWidget* under = P::Image("Under4", at, place, size, RankColor);
    row.rankingUnder4Image = under->GetSceneObject();
    // The number hangs on the row, not inside the Under4 mark, so switching rankingUnder4Image
    // leaves this text as it is.
    row.rankingNumText = P::Centred(T::Label("Number", at, place, size, 26));
    row.rankingUnder4Image->SetActive(false);
}

// Builds one row on an empty root; the list's template runs it. Everything the row changes later
// is stored in its fields here, so a new widget that depends on the player needs a field too.
void rankingRowOf(Engine::SceneObject& root) {
    const Engine::Vec2 size{T::Width - 20.0f, T::RowHeight - 10.0f};
    UI::RecyclingListTemplate::RowRoot(root, size);
    auto* row = root.AddComponent<ScrollListItemFriendRanking>();
    Engine::Transform* at = root.GetTransform();
    row->bgOtherImage = P::Image("BgOther", at, {}, size, P::RowColor);
    row->bgSelfImage = P::Image("BgSelf", at, {}, size, SelfRowColor);
    // Offsets are measured from the parent's centre, so this is the row's left edge and -left its
    // right edge.
    const float left = -size.x / 2;
    rankingRanks(*row, at, left);
    row->charaIconRoot = P::Rect("CharaIconRoot", at, {left + 150.0f, 0.0f}, {UI::CharaIconTemplate::Side, UI::CharaIconTemplate::Side})
                             ->GetSceneObject();
    // Only the template and its root are set here. FriendRowIcon::ShowMember takes such a pair and
    // makes the icon when it is first needed.
    row->charaIconTemplate = UI::CharaIconTemplate::Make();
    row->titleIcon = P::Picture("TitleIcon", at, {left + 330.0f, 45.0f}, {200.0f, 30.0f});
    row->userNameText = T::Label("UserName", at, {left + 340.0f, 8.0f}, {220.0f, 40.0f}, 26);
    P::Image("StarMark", at, {left + 465.0f, 8.0f}, {24.0f, 24.0f}, GoldColor);
    row->userStarText = T::Label("UserStar", at, {left + 540.0f, 8.0f}, {110.0f, 40.0f}, 24);
    row->scoreText = T::Label("Score", at, {left + 340.0f, -38.0f}, {220.0f, 40.0f}, 26);
    // This mark and the next one lie over the score text at the same height, so only one of the
    // three is meant to be seen at a time.
    row->objNoOpenScore = rankingMark("NoOpenScore", at, {left + 330.0f, -38.0f}, {200.0f, 36.0f}, SentColor,
                                      LocalizeUtil::GetString("PrefabFriend_0009"));
    row->objNoPlayScore = rankingMark("NoPlayScore", at, {left + 330.0f, -38.0f}, {200.0f, 36.0f}, SentColor,
                                      LocalizeUtil::GetString("PrefabFriend_0010"));
    Engine::ImageWidget* follower = P::Image("Follower", at, {left + 560.0f, 45.0f}, {120.0f, 28.0f}, FollowerMarkColor);
    P::Centred(T::Label("Label", follower->GetTransform(), {}, {120.0f, 28.0f}, 18,
                            LocalizeUtil::GetString("PrefabFriend_0011")));
    row->followImage = follower;
    row->lastLoginTime = T::Label("LastLogin", at, {left + 560.0f, -50.0f}, {150.0f, 30.0f}, 18);
    // RowTouch adds the UIButton that the next line fetches, so it has to come first.
    T::RowTouch(root, *row);
    row->listItemButton = root.GetComponent<UI::UIButton>();
    // The handlers below capture this reference and not the raw pointer, so that they can test
    // whether the row is still there.
    const Engine::Ref<ScrollListItemFriendRanking> self(row);
    // The centre lies 75 inside the right edge; a button 130 wide therefore ends 10 short of it.
    // All three buttons use this place.
    const Engine::Vec2 buttonAt{-left - 75.0f, -10.0f};
    UI::UIButton* send = UI::LabelledButton::Add("HeartSend", at, buttonAt, {130.0f, 60.0f}, HeartColor,
                                                 LocalizeUtil::GetString("PrefabFriend_0004"), 22);
    send->Clicked.Connect([self] {
        if (self) {
            self->OnTapSendHeartButton();
        }
    });
    row->heartSendButton = send->GetSceneObject();
    UI::UIButton* sent = UI::LabelledButton::Add("HeartSent", at, buttonAt, {130.0f, 60.0f}, SentColor,
                                                 LocalizeUtil::GetString("PrefabFriend_0005"), 22);
    // This button only shows a state: it has no click handler and cannot be pressed.
    sent->SetInteractable(false);
    row->heartSentButton = sent->GetSceneObject();
    UI::UIButton* profile = UI::LabelledButton::Add("Profile", at, buttonAt, {130.0f, 60.0f}, MenuButtonColor,
                                                    LocalizeUtil::GetString("PrefabFriend_0008"), 20);
    // Raises the same callback as a tap on the row itself, so both lead to the same place.
    profile->Clicked.Connect([self] {
        if (self) {
            self->ListButtonCallBack();
        }
    });
    row->profileButton = profile->GetSceneObject();
    // The three buttons cover one another, so all start hidden until the row picks one.
    for (const auto& part : {row->heartSendButton, row->heartSentButton, row->profileButton}) {
        part->SetActive(false);
    }
    // The row listens to its own number change; this is the link by which a row reused for another
    // number gets to refresh itself.
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

// The way to the player search, at the end of the week's line.
void rankingSearchButton(Engine::Transform* at, FriendRankingController& controller, float top) {
    rankingButton("Search", at, {270.0f, top - 75.0f}, {120.0f, 44.0f}, MenuButtonColor, "PrefabFriendSearch_0000", 22,
                  &controller, &FriendRankingController::OnSearchClick);
}

// Lays out three lines downwards from `top`, the popup's upper edge: the counts at 30, the week's
// time limit at 75 and the buttons at 145. A further line needs a larger RankingHeaderHeight, or
// it would run into the list.
void rankingHeader(Engine::Transform* at, Ranking::FriendRankingView& view, FriendRankingController& controller,
                   float top) {
    view.followerNum = T::Label("FollowerNum", at, {-170.0f, top - 30.0f}, {300.0f, 40.0f}, 24);
    view.blockNum = T::Label("BlockNum", at, {170.0f, top - 30.0f}, {300.0f, 40.0f}, 24);
    T::Label("ScoreLimitLabel", at, {-170.0f, top - 75.0f}, {300.0f, 40.0f}, 22,
                 LocalizeUtil::GetString("PrefabFriend_0015"));
    view.scoreLimit = T::Label("ScoreLimit", at, {100.0f, top - 75.0f}, {240.0f, 40.0f}, 24);
    const float buttons = top - 145.0f;
    rankingButton("FollowerList", at, {-220.0f, buttons}, {200.0f, 70.0f}, MenuButtonColor, "PrefabFriend_0001", 22,
                  &controller, &FriendRankingController::OnFollowerListClick);
    rankingButton("BlockList", at, {0.0f, buttons}, {200.0f, 70.0f}, MenuButtonColor, "PrefabFriend_0002", 22,
                  &controller, &FriendRankingController::OnBlockListClick);
    UI::UIButton* all = rankingButton("SendAllHeart", at, {220.0f, buttons}, {200.0f, 70.0f}, HeartColor,
                                      "PrefabFriend_0003", 22, &controller, &FriendRankingController::OnSendAllClick);
    view.sendAllHeartButton = all;
    // Both hearts sit at the same spot inside the button; SetFriendFollow switches one on and the
    // other off.
    view.heartImage = P::Image("Heart", all->GetTransform(), {-80.0f, 0.0f}, {28.0f, 28.0f}, HeartColor);
    view.grayHeartImage = P::Image("GrayHeart", all->GetTransform(), {-80.0f, 0.0f}, {28.0f, 28.0f}, GreyHeartColor);
}

}  // namespace

// The height is the sum of the header, the list and, when wanted, the strip for the Close button.
// The positions below are derived from it, so the header and the list keep their distance from the
// upper edge in both variants.
void FriendTemplates::BuildRanking(Engine::SceneObject& root, bool withClose) {
    const float height = RankingHeaderHeight + RankingListHeight + (withClose ? RankingCloseHeight : 0.0f);
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    // View and controller have to exist before the header is built, since it stores widgets in the
    // one and connects buttons to the other.
    auto* view = root.AddComponent<Ranking::FriendRankingView>();
    auto* controller = root.AddComponent<FriendRankingController>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    const float top = height / 2;
    rankingHeader(at, *view, *controller, top);
    rankingSearchButton(at, *controller, top);
    // The centre is half a list height below the header, so the list's upper edge meets the
    // header's lower edge exactly.
    view->commonUIList = UI::RecyclingListTemplate::List(
        at, {0.0f, top - RankingHeaderHeight - RankingListHeight / 2}, {Width, RankingListHeight},
        std::make_shared<Engine::Template>("ScrollListItemFriendRanking", rankingRowOf), RankingVisibleRows);
    if (withClose) {
        // Centred 50 above the popup's lower edge, the middle of the strip added to the height
        // above.
        rankingButton("Close", at, {0.0f, -top + RankingCloseHeight / 2}, {240.0f, 70.0f}, QuitColor,
                      "PrefabFriend_0013", 24, controller, &FriendRankingController::OnCloseClick);
    }
}

Engine::TextWidget* FriendTemplates::Label(const char* name, Engine::Transform* at, Engine::Vec2 offset,
                                           Engine::Vec2 size, int fontSize, const std::string& text) {
    Engine::TextWidget* shown = P::Text(name, at, offset, size, fontSize);
    shown->SetText(text);
    // Labels take no hits, so a tap on the text reaches the button or row behind it.
    shown->SetHitTarget(false);
    return shown;
}

// Gives a row its tap and long press on a single root. The two handlers share a flag, so that a
// press already answered as a long press is not answered as a tap too.
void FriendTemplates::RowTouch(Engine::SceneObject& root, UI::ScrollListItemBase& row) {
    auto* select = root.AddComponent<UI::UIButton>();
    const Engine::Ref<UI::ScrollListItemBase> self(&row);
    // Shared ownership, because both handlers outlive this function and must see the same value.
    const auto held = std::make_shared<bool>(false);
    root.AddComponent<UI::UIButtonLongPress>()->onLongPress.Connect([self, held] {
        *held = true;
        if (self) {
            self->ListLongPressCallBack();
        }
    });
    select->Clicked.Connect([self, held] {
        // Reads and clears the flag in one step. A hold sets it to true, the click that follows
        // finds true and is dropped, and the next tap finds false and goes through. The exchange
        // stands first so that the flag is cleared whether or not the row is still there.
        if (!std::exchange(*held, false) && self) {
            self->ListButtonCallBack();
        }
    });
}

std::vector<std::shared_ptr<Engine::Asset>> FriendTemplates::Set() {
    // A template's builder receives only the root, so the lambda settles withClose: the ranking in
    // this set has no Close button.
    std::vector<std::shared_ptr<Engine::Asset>> set{std::make_shared<Engine::Template>(RankingName, [](Engine::SceneObject& root) { BuildRanking(root, false); }),
            std::make_shared<Engine::Template>(FollowerName, FriendListTemplates::BuildFollower),
            std::make_shared<Engine::Template>(BlockListName, FriendListTemplates::BuildBlockList),
            Sort::FriendSortTemplate::Make()};
    // Taken by non-const reference so that each pointer can be moved out of the temporary set,
    // which lives until the loop ends.
    for (auto& search : Search::FriendSearchTemplates::Set()) {
        set.push_back(std::move(search));
    }
    return set;
}

}  // namespace Brevant::Scenes::Friend
