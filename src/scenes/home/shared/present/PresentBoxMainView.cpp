/*
 * Switches one popup between the waiting and the taken presents and feeds its list.
 * InitializeScrollList ties the rows to this view and to the record callback; SetPresents then
 * sets the parts that depend on the status and resets the list to the record count. The records
 * themselves are not kept: only their number is used, and rows ask for their content through the
 * callback.
 */
#include "scenes/home/shared/present/PresentBoxMainView.h"

#include <iterator>

#include "foundation/text/LocalizeUtil.h"

namespace Brevant::UI::PresentBox {

void PresentBoxMainView::SetPresents(ItemStatus status, const std::vector<Entry>& records, PresentSort2 order) {
    const bool receipt = status == ItemStatus::Receipt;
    if (receiptBlock) {
        receiptBlock->SetActive(receipt);
    }
    if (historyBlock) {
        historyBlock->SetActive(!receipt);
    }
    // Both labels are switched alike, since each belongs to its own page's block and only one
    // block is active.
    for (Engine::TextWidget* empty : {receiptEmpty.Get(), historyEmpty.Get()}) {
        if (empty) {
            empty->SetEnabled(records.empty());
        }
    }
    if (buttonReceiveAll) {
        buttonReceiveAll->GetSceneObject()->SetActive(receipt);
        buttonReceiveAll->SetInteractable(!records.empty());
    }
    if (frame) {
        frame->SetUITitle(Localizer::LocalizeUtil::GetString(receipt ? ReceiptTitleKey : HistoryTitleKey));
    }
    // Rows pick their date texts by this style, so it has to be in place before the list is reset
    // for the new records.
    for (ScrollListItemPresentBox* row : rows()) {
        row->SetDisplayStyle(status);
    }
    fillOrders(status, order);
    if (commonUIList) {
        commonUIList->ResetList(static_cast<int>(records.size()));
    }
}

void PresentBoxMainView::fillOrders(ItemStatus status, PresentSort2 order) {
    if (!dropdownSort2) {
        return;
    }
    std::vector<Engine::DropdownOption> options;
    const auto add = [&options](const char* key) {
        options.push_back({Localizer::LocalizeUtil::GetString(key), nullptr});
    };
    if (status == ItemStatus::Receipt) {
        for (const char* key : ReceiptOrderKeys) {
            add(key);
        }
    } else {
        for (const char* key : HistoryOrderKeys) {
            add(key);
        }
    }
    dropdownSort2->SetOptions(std::move(options));
    // The order's numeric value is the option's position, so the options are replaced first; value
    // 1 picks the second key of the chosen array.
    dropdownSort2->SetValue(static_cast<int>(order));
}

void PresentBoxMainView::InitializeScrollList(CommonUIList& list, const UpdateNumber& onUpdateNumber) {
    commonUIList = &list;
    const Engine::Ref<PresentBoxMainView> self(this);
    for (ScrollListItemPresentBox* row : rows()) {
        row->AddListener(ScrollListItemBase::Listener::OnSelected, [self](int index) {
            if (self && self->OnSelected) {
                self->OnSelected(index);
            }
        });
        row->OnUpdateNumber = onUpdateNumber;
    }
}

std::vector<ScrollListItemPresentBox*> PresentBoxMainView::rows() const {
    if (!commonUIList) {
        return {};
    }
    return commonUIList->GetSceneObject()->GetComponentsInChildren<ScrollListItemPresentBox>(true);
}

}  // namespace Brevant::UI::PresentBox
