/*
 * Builds the tower ranking popup's contents in code: a root with its controller and view, and a
 * recycling list that makes its rows from the row template. Row lays the shared parts first, then
 * adds the tower's own texts and connects the list's number changes to the row element. The
 * controller later fills the rows through that connection.
 */
#include "scenes/events/ranking/UIEventTowerRankingTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/events/ranking/EventRankingRowTemplate.h"
#include "scenes/events/ranking/UIEventTowerRankingController.h"
#include "scenes/events/ranking/UIEventTowerRankingListElement.h"
#include "scenes/events/ranking/UIEventTowerRankingView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Events::Ranking {
namespace {

using P = UI::PopupTemplateParts;
// 640 - 20 leaves rows 620 wide.
constexpr float TowerRankingRowWidth = UIEventTowerRankingTemplate::Width - 20.0f;
// 140 - 10 makes the row's content 130 high, leaving a gap of 10 in the list's row step.
constexpr float TowerRankingRowInner = UIEventTowerRankingTemplate::RowHeight - 10.0f;

}  // namespace

std::shared_ptr<Engine::Template> UIEventTowerRankingTemplate::Row() {
    return std::make_shared<Engine::Template>("UIEventTowerRankingListElement", [](Engine::SceneObject& root) {
        auto* row = root.AddComponent<UIEventTowerRankingListElement>();
        // Runs before the tower's own parts, since textEventItem is used below without being set
        // in this template.
        EventRankingRowTemplate::Common(root, *row, {TowerRankingRowWidth, TowerRankingRowInner});
        Engine::Transform* at = root.GetTransform();
        // Positions count from the row's middle, so the edges lie at 310 and -310, and the bottom
        // text line at -65 + 30 = -35.
        const float right = TowerRankingRowWidth / 2;
        const float left = -TowerRankingRowWidth / 2;
        const float bottom = -TowerRankingRowInner / 2 + 30;
        row->textPlayTime = P::Text("TextPlayTime", at, {right - 55, TowerRankingRowInner / 2 - 28}, {100, 26}, 16);
        P::Text("FullClearLabel", at, {right - 150, 0}, {100, 30}, 18)->SetText("フルクリア");
        row->textFullClear = P::Text("TextFullClear", at, {right - 40, 0}, {70, 30}, 22);
        row->textEventItemName = P::Text("TextEventItemName", at, {left + 330, bottom}, {190, 28}, 18);
        // Moves the shared event item text to x = 170 on the bottom line, to the right of its
        // label at x = 20.
        row->textEventItem->GetTransform()->GetLayoutRect()->SetAnchoredPosition({left + 480, bottom});
        const Engine::Ref<UIEventTowerRankingListElement> self(row);
        // Without this listener a recycled row would not pass its new number on to its filler.
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
            if (self) {
                self->OnChangeNumber(number);
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIEventTowerRankingTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerRanking", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, ListHeight + 20.0f});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIEventTowerRankingView>();
        // The controller needs the view to hand the rows their filler; without it the list would
        // start with rows that stay unfilled.
        root.AddComponent<UIEventTowerRankingController>()->view = view;
        // 600 / 140 is cut to 4, and two spare rows make 6, enough to cover the partly visible
        // rows at both ends while scrolling.
        view->commonUIList = UI::RecyclingListTemplate::List(root.GetTransform(), {0, 0}, {Width, ListHeight}, Row(),
                                                             static_cast<int>(ListHeight / RowHeight) + 2);
    });
}

}  // namespace Brevant::Scenes::Events::Ranking
