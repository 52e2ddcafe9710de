#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "player/present/RecordPresent.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::PresentBox {

// One row of the present box's list: what the present is (a member's picture on its costume, a card's
// face or an item's icon), its comment, its count and its limit or the day it was taken.
class ScrollListItemPresentBox : public ScrollListItemBase {
public:
    using ItemStatus = App::ClientData::RecordPresent::ItemStatus;
    static constexpr const char* LimitKey = "PreGame_0015";
    static constexpr const char* CountKey = "PreGame_0016";
    static constexpr const char* TakenKey = "PreGame_0029";
    static constexpr const char* TakenFormat = "yyyy年M月d日 HH:mm";

    // The waiting page's rows have a receive button, the taken page's none; it changes only with the page.
    void SetDisplayStyle(ItemStatus style);
    ItemStatus DisplayStyle() const { return displayStyle; }
    void OnChangeNumber(int index);
    void UpdateDisplay(const App::ClientData::RecordPresent& record);

    Engine::Ref<UIImageRootObject> uiIcon;
    Engine::Ref<UIImageRootObject> iconBg;
    Engine::Ref<Engine::LayoutRect> uiIconRectTransform;
    Engine::Ref<Engine::Transform> transCard;
    Engine::Ref<Engine::TextWidget> uiTextLabelItemName;
    Engine::Ref<Engine::TextWidget> uiTextLabelInfo;
    Engine::Ref<Engine::TextWidget> uiTextLabelDayLeft;
    Engine::Ref<Engine::TextWidget> uiTextLabelDayTimeGet;
    Engine::Ref<Engine::TextWidget> uiItemNumText;
    Engine::Ref<UIButton> buttonConfirm;
    std::function<void(int, ScrollListItemPresentBox&)> OnUpdateNumber;

protected:
    void OnDestroy() override;

private:
    void showDates(const App::ClientData::RecordPresent& record);
    void showMember(const App::ClientData::RecordPresent& record);
    void showCard(const App::ClientData::RecordPresent& record);
    void showItem(const App::ClientData::RecordPresent& record);
    void showPicture(bool icon, bool background, bool card);

    ItemStatus displayStyle = ItemStatus::Receipt;
    // Reused from row to row, so a recycled row never holds two faces.
    Engine::Ref<CardBasePrefab> cardFace;
};

}  // namespace Brevant::UI::PresentBox
