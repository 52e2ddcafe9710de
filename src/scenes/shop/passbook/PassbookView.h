#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/shop/passbook/ScrollListItemPassbook.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Shop {

// The jewel history page: the rows of one page, its number with the previous and next buttons, the
// column headings or the line that there is no history, and the navigation of one of its two variants.
// Hidden by scale or by canvas, so that its list keeps its rows and state.
class PassbookView : public UI::UIDialogView {
public:
    using FillRow = std::function<void(int, ScrollListItemPassbook&)>;

    // Every row tells OnSelected its index; each row is filled through fill; the list starts empty.
    void InitializeScrollList(UI::CommonUIList& scroll, FillRow fill);
    // The previous button shows mirrored, as the next button's graphic turned left to right.
    void UpdatePages(int page, bool hasPrev, bool hasMore);
    void SetLogCount(int count);
    void EnablePassbookObjects(bool isEnabledToGold, bool isEnabledToJewelPass);

    std::vector<Engine::Ref<Engine::Transform>> passbookObjects;
    Engine::Ref<Engine::Transform> passbookObjectsToGold;
    Engine::Ref<Engine::Transform> passbookObjectsToJewelPass;
    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::Transform> prevButtonRoot;
    Engine::Ref<Engine::Transform> nextButtonRoot;
    Engine::Ref<Engine::TextWidget> currentPageText;
    Engine::Ref<Engine::Transform> hasHistoryText;
    Engine::Ref<Engine::Transform> rowTitle;
    std::function<void(int)> OnSelected;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Shop
