/*
 * Opens the point reward popup and feeds its recycling list. Open stores the rows for the session,
 * then makes and shows the popup and fills its header. When the list is ready, OnInitializedScroll
 * gives each row object a callback that looks its entry up by number, then starts the list with
 * the stored count.
 */
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"

#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

struct StoredRewardRows {
    std::vector<UIPopupEventPointRewardGetController::Row::ClassData> rows;
};

// Returns a reference into the session's record, so assigning to it in Open replaces the rows for
// later readers.
std::vector<UIPopupEventPointRewardGetController::Row::ClassData>& stored() {
    return Engine::Session::Current().Get<StoredRewardRows>().rows;
}

}  // namespace

const std::vector<UIPopupEventPointRewardGetController::Row::ClassData>& UIPopupEventPointRewardGetController::Rows() {
    return stored();
}

UIPopupEventPointRewardGetController* UIPopupEventPointRewardGetController::Open(std::int32_t eventItemCount,
                                                                                 std::vector<Row::ClassData> list,
                                                                                 std::function<void()> onFinish) {
    // Stored before the popup is made, since the list takes its count and entries from here.
    stored() = std::move(list);
    // onFinish is passed on unmoved here, because Show still needs it below.
    auto* popup = TowerPopup::Make<UIPopupEventPointRewardGetController>(ContentPath, onFinish);
    if (!popup) {
        return nullptr;
    }
    TowerPopup::Show(*popup, " ", std::move(onFinish));
    if (popup->view) {
        popup->view->SetHeader(eventItemCount);
    }
    return popup;
}

void UIPopupEventPointRewardGetController::OnInitializedScroll(UI::CommonUIList& scroll) {
    for (Row* row : scroll.GetSceneObject()->GetComponentsInChildren<Row>(true)) {
        row->OnUpdateNumber = [](int number, Row& shown) {
            // Read afresh at each call and not captured, so a recycled row draws from the current
            // rows.
            const auto& rows = stored();
            // With 3 rows, numbers 0 to 2 are drawn; -1 or 3 leaves the row as it was.
            if (number >= 0 && static_cast<std::size_t>(number) < rows.size()) {
                shown.SetUI(rows[static_cast<std::size_t>(number)]);
            }
        };
    }
    // Started last, so that the rows have their callbacks when the list begins to number them.
    scroll.StartList(static_cast<int>(stored().size()));
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
