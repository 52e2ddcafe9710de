/*
 * Fills the campaign header from master data and hands the caller's callbacks to the rows of the
 * list. InitializeScrollList stores the list that UpdateButtonInteractable walks, so the latter
 * does nothing until the former has run.
 */
#include "scenes/shop/heart/HeartShopView.h"

#include <string>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::HeartShop {

void HeartShopView::Initialize(const CampaignItem* campaign) {
    using namespace Data::TypeMap::MasterData;
    if (campaigningHeader) {
        campaigningHeader->SetActive(campaign != nullptr);
    }
    if (!campaign || !CampaignText) {
        return;
    }
    // The campaign's tag only picks the master row; the dates shown are that row's. Without such a
    // row the header stays visible over an empty text.
    const auto window = Core::Manager::MasterDBManager::Instance().Get<ShopHeartCampaignMstTable>().GetSingleData(
        [campaign](const ShopHeartCampaignMst& row) { return row.itemTargetTag == campaign->itemTargetTag; });
    if (!window) {
        CampaignText->SetText("");
        return;
    }
    const std::string format = Localizer::LocalizeUtil::GetString(DateFormatKey);
    CampaignText->SetText(Solvane::CompositeFormat::Format(WindowFormat, window->addStartTime.ToString(format),
                                                           window->addEndTime.ToString(format)));
}

void HeartShopView::InitializeScrollList(int itemMax, UI::CommonUIList& scroll, OnUpdateNumber onUpdateNumber,
                                         OnSelected onSelected) {
    commonUIList = &scroll;
    for (ScrollListItemHeartShop* row : scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemHeartShop>(true)) {
        // Rows are wired before StartList, because OnChangeNumber ignores a number while
        // OnUpdateNumber is empty and the row would stay unfilled.
        row->OnUpdateNumber = onUpdateNumber;
        row->OnExchange = onSelected;
    }
    scroll.StartList(itemMax);
}

void HeartShopView::UpdateButtonInteractable() {
    if (!commonUIList) {
        return;
    }
    // Only the enabled state is worked out again, from the hearts held now; inactive rows are
    // included so that none keeps a stale state.
    for (ScrollListItemHeartShop* row :
         commonUIList->GetSceneObject()->GetComponentsInChildren<ScrollListItemHeartShop>(true)) {
        row->SetButtonInteractable();
    }
}

}  // namespace Brevant::Scenes::HeartShop
