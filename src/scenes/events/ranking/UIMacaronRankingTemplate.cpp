/*
 * Builds the ranking popup's object tree in code, as templates for the whole panel, a ranking row
 * and a reward band. Each template holds a function that adds components to a root object and
 * stores the parts it creates in their fields. The panel gets a view and a controller that point
 * at each other, two lists built from the row template, and the band template, which the view
 * instantiates later for each band. The visibility and toggle states set here must agree with the
 * view's own defaults, since no click has happened yet when the panel appears.
 */
#include "scenes/events/ranking/UIMacaronRankingTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/ranking/EventRankingRowTemplate.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "scenes/events/ranking/UIMacaronRankingListElement.h"
#include "scenes/events/ranking/UIMacaronRankingRewardListPrefab.h"
#include "scenes/events/ranking/UIMacaronRankingView.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Events::Ranking {
namespace {

using P = UI::PopupTemplateParts;
using T = UIMacaronRankingTemplate;
// 640 - 20 = 620, which leaves 10 free on each side of the panel.
constexpr float MacaronRankingRowWidth = T::Width - 20.0f;
// 140 - 10 = 130, so neighbouring rows keep a gap of 10.
constexpr float MacaronRankingRowInner = T::RowHeight - 10.0f;
constexpr Engine::Color MacaronRankingOnColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Engine::Color MacaronRankingOffColor{0.70f, 0.68f, 0.66f, 1.0f};
constexpr Engine::Color MacaronRankingCoverColor{0.0f, 0.0f, 0.0f, 0.35f};
// 280 + 110 = 390. Make lowers the tabs, the span toggles and the body alike by 80, so the tabs
// end up at 310 and the spans, from 325, at 245.
constexpr float MacaronRankingTabsY = T::ListHeight / 2 + 110.0f;
constexpr float MacaronRankingSpansY = T::ListHeight / 2 + 45.0f;

// The on and off buttons share one place and size, with SetToggle choosing between them, so both
// carry the same text. No click handler is attached here; the view does that in its OnStart.
TeamEdit::UIToggleButton* macaronRankingToggle(const std::string& name, Engine::Transform* at, Engine::Vec2 offset,
                                               Engine::Vec2 size, const std::string& text, bool on) {
    Engine::SceneObject* place = P::Rect(name, at, offset, size)->GetSceneObject();
    auto* made = place->AddComponent<TeamEdit::UIToggleButton>();
    made->on = UI::LabelledButton::Add("On", place->GetTransform(), {}, size, MacaronRankingOnColor, text, 24);
    made->off = UI::LabelledButton::Add("Off", place->GetTransform(), {}, size, MacaronRankingOffColor, text, 24);
    made->SetToggle(on);
    return made;
}

// The blocks all cover the same area, so just one may start shown; afterwards the view switches
// them by tab.
Engine::SceneObject* macaronRankingBlock(const char* name, Engine::Transform* at, bool shown) {
    Engine::SceneObject* block = P::Rect(name, at, {0, 0}, {T::Width, T::ListHeight})->GetSceneObject();
    block->SetActive(shown);
    return block;
}

}  // namespace

// Friend and overall rows come from this same template. The overall-rank part is therefore built
// for both, and the view tells each row its kind through SetFriendRow.
std::shared_ptr<Engine::Template> UIMacaronRankingTemplate::Row() {
    return std::make_shared<Engine::Template>("UIMacaronRankingListElement", [](Engine::SceneObject& root) {
        auto* row = root.AddComponent<UIMacaronRankingListElement>();
        EventRankingRowTemplate::Common(root, *row, {MacaronRankingRowWidth, MacaronRankingRowInner});
        Engine::Transform* at = root.GetTransform();
        const float right = MacaronRankingRowWidth / 2;
        // With right at 310 the block is centred at 200 and covers 100 to 300, which ends 10 short
        // of the row's edge.
        Engine::SceneObject* friendPart = P::Rect("ObjFirendBlock", at, {right - 110, 5}, {200, 40})->GetSceneObject();
        P::Text("AllRankingLabel", friendPart->GetTransform(), {-45, 0}, {110, 30}, 18)->SetText("総合順位");
        row->textAllRanking = P::Text("TextAllRanking", friendPart->GetTransform(), {55, 0}, {100, 30}, 22);
        row->objFirendBlock = friendPart;
        // The listener is stored on the row itself, so it holds a Ref and checks it instead of
        // relying on a raw pointer to the row.
        const Engine::Ref<UIMacaronRankingListElement> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
            if (self) {
                self->OnChangeNumber(number);
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIMacaronRankingTemplate::RewardBand() {
    // Made once, outside the function, and captured, so the bands built from this template share
    // one item template.
    const auto item = App::PreGame::UIPopupScoreRewardTemplate::MakeHighScoreItem();
    return std::make_shared<Engine::Template>("UIMacaronRankingRewardListPrefab", [item](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({MacaronRankingRowWidth, BandHeight - 10});
        // The same 620 by 140 is given both as the rectangle's size and as the preferred size for
        // a layout; change the two together.
        root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(MacaronRankingRowWidth, BandHeight - 10);
        auto* band = root.AddComponent<UIMacaronRankingRewardListPrefab>();
        Engine::Transform* at = root.GetTransform();
        const float left = -MacaronRankingRowWidth / 2;
        // Ground is 8 smaller in both directions, so this background reaches 4 beyond it on each
        // side and shows as a rim around the player's own band.
        band->objNowBg = P::Image("NowBg", at, {0, 0}, {MacaronRankingRowWidth, BandHeight - 10}, P::NowColor)
                             ->GetSceneObject();
        // The own-band marks and the title start hidden; SetUI shows them when the band's data
        // calls for it.
        band->objNowBg->SetActive(false);
        P::Image("Ground", at, {0, 0}, {MacaronRankingRowWidth - 8, BandHeight - 18}, P::RowColor);
        band->objNow = P::Image("Now", at, {left + 20, 40}, {24, 24}, P::NowColor)->GetSceneObject();
        band->objNow->SetActive(false);
        band->textRanking = P::Text("TextRanking", at, {left + 110, 20}, {180, 40}, 24);
        band->imageTitle = P::Picture("ImageTitle", at, {left + 110, -30}, {150, 40});
        band->imageTitle->GetSceneObject()->SetActive(false);
        // Centred at 100 and 400 wide, the grid covers -100 to 300, clear of the rank text, which
        // ends at -110.
        Engine::LayoutRect* items = P::Rect("TransItemGrid", at, {100, 0}, {400, BandHeight - 20});
        items->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        band->transItemGrid = items->GetSceneObject()->GetTransform();
        band->objItemPrefab = item;
    });
}

std::shared_ptr<Engine::Template> UIMacaronRankingTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupMacaronRanking", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, ListHeight + 160.0f});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIMacaronRankingView>();
        // View and controller need each other: clicks go from the view to the controller through
        // this field, and the next line gives the way back.
        view->controller = root.AddComponent<UIMacaronRankingController>();
        view->controller->view = view;
        Engine::Transform* top = root.GetTransform();
        // Tabs are 190 wide at a step of 205, which leaves a gap of 15.
        const float tabX = 205.0f;
        view->toggleFriend = macaronRankingToggle("ToggleFriend", top, {-tabX, MacaronRankingTabsY - 80}, {190, 56},
                                                  "フレンド", false);
        view->toggleAllRanking = macaronRankingToggle("ToggleAllRanking", top, {0, MacaronRankingTabsY - 80},
                                                      {190, 56}, "総合", true);
        view->toggleReward = macaronRankingToggle("ToggleReward", top, {tabX, MacaronRankingTabsY - 80}, {190, 56},
                                                  "報酬", false);
        const char* spans[] = {"全期間", "第1期", "第2期", "第3期"};
        // Same order as the labels above and as SpanType; the view's OnStart builds its span array
        // in this order too.
        Engine::Ref<TeamEdit::UIToggleButton>* spanParts[] = {&view->toggleSpanAll, &view->toggleSpan1,
                                                              &view->toggleSpan2, &view->toggleSpan3};
        // The centres fall at -231, -77, 77 and 231, with a gap of 8 between toggles. The first,
        // for the whole event, starts on.
        for (int i = 0; i < 4; ++i) {
            *spanParts[i] = macaronRankingToggle("ToggleSpan" + std::to_string(i), top,
                                                 {-231.0f + 154.0f * static_cast<float>(i), MacaronRankingSpansY - 80},
                                                 {146, 46}, spans[i], i == 0);
        }
        // Centred at -80 and 560 high, the body runs from 200 down to -360, which is the lower
        // edge of the 720 high panel.
        Engine::Transform* body = P::Rect("Body", top, {0, -80}, {Width, ListHeight})->GetTransform();
        view->objFriendBlock = macaronRankingBlock("ObjFriendBlock", body, false);
        view->objAllRankingBlock = macaronRankingBlock("ObjAllRankingBlock", body, true);
        view->objRewardBlock = macaronRankingBlock("ObjRewardBlock", body, false);
        // 560 / 140 gives 4 full rows; the 2 extra cover rows that are partly in view while the
        // list scrolls.
        const int visibleRows = static_cast<int>(ListHeight / RowHeight) + 2;
        view->friendList = UI::RecyclingListTemplate::List(view->objFriendBlock->GetTransform(), {0, 0},
                                                           {Width, ListHeight}, Row(), visibleRows);
        view->allList = UI::RecyclingListTemplate::List(view->objAllRankingBlock->GetTransform(), {0, 0},
                                                        {Width, ListHeight}, Row(), visibleRows);
        Engine::LayoutRect* grid = P::Rect("TransGridReward", view->objRewardBlock->GetTransform(), {0, 0},
                                           {Width, ListHeight});
        auto* column = grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        // Bands keep the size they set on themselves; the column neither resizes nor stretches
        // them.
        column->SetControlsChildSize(false, false);
        column->SetForcesChildExpand(false, false);
        // SetRewards destroys every child of this grid before it refills it, so nothing else
        // should be placed under it.
        view->transGridReward = grid->GetSceneObject()->GetTransform();
        view->objListPrefabReward = RewardBand();
        // Added to the body after the three blocks and with the same size, so it covers whichever
        // of them is shown.
        view->objWaitCover = P::Image("ObjWaitCover", body, {0, 0}, {Width, ListHeight}, MacaronRankingCoverColor)
                                 ->GetSceneObject();
        view->objWaitCover->SetActive(false);
    });
}

}  // namespace Brevant::Scenes::Events::Ranking
