#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "player/present/PresentRecordModel.h"
#include "scenes/home/shared/present/ScrollListItemPresentBox.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::PresentBox {

// The present box's page: the waiting or the taken presents in a recycling list, the filter and order
// lists, the take-all button and the switch to the other page, each page with its empty message.
class PresentBoxMainView : public UIDialogView {
public:
    using ItemStatus = App::ClientData::RecordPresent::ItemStatus;
    using PresentSort2 = App::ClientData::RecordPresent::PresentSort2;
    using Entry = App::ClientData::PresentRecordModel::Entry;
    using UpdateNumber = std::function<void(int, ScrollListItemPresentBox&)>;
    static constexpr const char* HistoryTitleKey = "PreGame_0017";
    static constexpr const char* ReceiptTitleKey = "PreGame_0018";
    // The order list's options: newest, oldest and nearest limit on the waiting page, the first two
    // on the taken page.
    static constexpr const char* ReceiptOrderKeys[] = {"PrefabPresent_0015", "PrefabPresent_0016", "PrefabPresent_0017"};
    static constexpr const char* HistoryOrderKeys[] = {"PrefabPresent_0018", "PrefabPresent_0019"};

    void SetPresents(ItemStatus status, const std::vector<Entry>& records, PresentSort2 order);
    // Every row of the built list reports its taps here and asks `onUpdateNumber` for its record.
    void InitializeScrollList(CommonUIList& list, const UpdateNumber& onUpdateNumber);

    std::function<void(int)> OnSelected;
    // The frame the page sits in, for its title.
    Engine::Ref<UIPopupFramePrefab> frame;
    Engine::Ref<CommonUIList> commonUIList;
    Engine::Ref<Engine::SceneObject> receiptBlock;
    Engine::Ref<Engine::TextWidget> receiptEmpty;
    Engine::Ref<Engine::SceneObject> historyBlock;
    Engine::Ref<Engine::TextWidget> historyEmpty;
    Engine::Ref<UIButton> buttonReceiveAll;
    Engine::Ref<Engine::DropdownWidget> dropdownSort;
    Engine::Ref<Engine::DropdownWidget> dropdownSort2;

private:
    void fillOrders(ItemStatus status, PresentSort2 order);
    std::vector<ScrollListItemPresentBox*> rows() const;
};

}  // namespace Brevant::UI::PresentBox
