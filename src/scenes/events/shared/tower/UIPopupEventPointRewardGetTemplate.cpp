/*
 * Builds the point reward popup's contents and the row its list recycles. Make puts the view and
 * the controller on the same root and links them, then hands the header texts and the list to the
 * view. Row wires each row's number change to the row's own OnUpdateNumber, which the controller
 * fills in once the list is initialized. In this way the template knows nothing of the reward
 * data.
 */
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/UIPopupEventPointRewardGetListPrefab.h"
#include "scenes/events/shared/tower/TowerPopupParts.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;
using GetRowPrefab = UIPopupEventPointRewardGetListPrefab;
// 580 units, 20 less than the popup's width.
constexpr float GetRowWidth = UIPopupEventPointRewardGetTemplate::Width - 20.0f;

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventPointRewardGetTemplate::Row() {
    return std::make_shared<Engine::Template>("UIPopupEventPointRewardGetListPrefab", [](Engine::SceneObject& root) {
        // The row's root and its ground are both 100 high, 10 less than RowHeight, and have to
        // stay the same size.
        UI::RecyclingListTemplate::RowRoot(root, {GetRowWidth, RowHeight - 10.0f});
        P::Image("Ground", root.GetTransform(), {0, 0}, {GetRowWidth, RowHeight - 10.0f}, P::RowColor);
        auto* row = root.AddComponent<GetRowPrefab>();
        Engine::Transform* at = root.GetTransform();
        // The row's left side, -290 from its middle. The parts below are laid out from it, so the
        // points text, for example, stands at x -200.
        const float left = -GetRowWidth / 2;
        row->textPointNum = P::Text("TextPointNum", at, {left + 90, 0}, {150, 40}, 26);
        row->imageItem = P::Picture("ImageItem", at, {left + 220, 0}, {80, 80});
        // The card holder takes the same place as the item picture, x -70, so a change to one
        // position has to be made to the other.
        row->transCard = TowerPopupParts::CardHolder(at, {left + 220, 0}, 0.5f);
        row->textItemName = P::Text("TextItemName", at, {left + 380, 14}, {200, 36}, 22);
        row->textItemNum = P::Text("TextItemNum", at, {left + 380, -22}, {200, 36}, 22);
        // The GET and NEXT marks share one place, x 240, 50 in from the row's right side.
        row->imageGetIcon = TowerPopupParts::Mark("ImageGetIcon", at, {GetRowWidth / 2 - 50, 0}, {80, 36},
                                                  P::GetColor, "GET");
        row->imageNowIcon = TowerPopupParts::Mark("ImageNowIcon", at, {GetRowWidth / 2 - 50, 0}, {80, 36},
                                                  P::NowColor, "NEXT");
        const Engine::Ref<GetRowPrefab> self(row);
        // Until the controller has set OnUpdateNumber the number change is ignored. The Ref is
        // tested as well, since the listener holds the row only through it.
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
            if (self && self->OnUpdateNumber) {
                self->OnUpdateNumber(number, *self);
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIPopupEventPointRewardGetTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventPointRewardGetList", [](Engine::SceneObject& root) {
        // 440 for the list and 70 for the header and margins, 510 in all.
        const float height = ListHeight + 70.0f;
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventPointRewardGetView>();
        // The controller's Open reaches the header only through this link; without it the total
        // would not be written.
        root.AddComponent<UIPopupEventPointRewardGetController>()->view = view;
        Engine::Transform* at = root.GetTransform();
        // 225 above the middle. The list, centred at -30, reaches up to 190 and down to -250, so
        // the header stays above it and 5 units remain below.
        const float top = height / 2 - 30.0f;
        const auto header = TowerPopupParts::Header(at, top);
        view->textEventName = header.textEventName;
        view->textEventNum = header.textEventNum;
        // 440 / 110 gives 4 rows to fill the visible height, and 2 more serve as spares while
        // scrolling. A change of either height changes the count with it.
        view->commonUIList =
            UI::RecyclingListTemplate::List(at, {0, -30.0f}, {Width, ListHeight}, Row(), static_cast<int>(ListHeight / RowHeight) + 2);
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
