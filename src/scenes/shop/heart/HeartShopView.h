#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "services/heartshop/HeartShopMessages.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::HeartShop {

class ScrollListItemHeartShop;

// The heart shop's face: the campaign header with its window, and the recycling list of offers.
class HeartShopView : public UI::UIDialogView {
public:
    using CampaignItem = Data::TypeMap::HeartShop::CampaignItem;
    using OnUpdateNumber = std::function<void(int, ScrollListItemHeartShop&)>;
    using OnSelected = std::function<void(ScrollListItemHeartShop&)>;

    static constexpr const char* WindowFormat = "{0} ～ {1}";
    static constexpr const char* DateFormatKey = "Common_yyMMdd_hhmm";

    // The header shows while a campaign runs, with the window of its master row; none without one.
    void Initialize(const CampaignItem* campaign);
    // Binds every row under the list, the inactive ones too, and starts it with itemMax rows.
    void InitializeScrollList(int itemMax, UI::CommonUIList& scroll, OnUpdateNumber onUpdateNumber,
                              OnSelected onSelected);
    void UpdateButtonInteractable();

    Engine::Ref<Engine::SceneObject> campaigningHeader;
    Engine::Ref<Engine::TextWidget> CampaignText;
    Engine::Ref<UI::CommonUIList> commonUIList;
};

}  // namespace Brevant::Scenes::HeartShop
