#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"
#include "platform/quenta/Product.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Shop {

// One product of the jewel product page: its picture, name, description, price, the purchases left,
// the time left of its sale and its badges.
class ScrollListItemGold : public UI::ScrollListItemBase {
public:
    static constexpr const char* LimitedKey = "Shop_0011";
    static constexpr const char* BuyLimitKey = "Shop_0021";

    void UpdateDisplay(const QuentaGameLib::Product& product);
    // The list's number-changed notification: hands the row to OnUpdateNumber.
    void OnChangeNumber(int count);
    void SetActiveBuyLimit(bool isActive);
    void IsPurchaseButtonHidden(bool hidden);

    // The sale's end as the product list gives it ("yyyy-MM-ddTHH:mm:ss" with its offset); none for an
    // empty text or one that does not read.
    static std::optional<Solvane::DateTime> ReadEndDatetime(const std::string& text);

    Engine::Ref<UI::UIImageRootObject> thumbnail;
    Engine::Ref<Engine::TextWidget> productName;
    Engine::Ref<Engine::TextWidget> price;
    Engine::Ref<Engine::TextWidget> buyLimit;
    Engine::Ref<Engine::TextWidget> limited;
    Engine::Ref<Engine::TextWidget> description;
    Engine::Ref<Engine::ImageWidget> campaigning;
    Engine::Ref<Engine::SceneObject> objIconIncrease;
    Engine::Ref<Engine::SceneObject> objIconExtra;
    Engine::Ref<Engine::SceneObject> objIconIncreaseExtra;
    Engine::Ref<Engine::SceneObject> purchaseButton;
    std::function<void(int, ScrollListItemGold&)> OnUpdateNumber;

protected:
    void OnDestroy() override;

private:
    void showBadges(const QuentaGameLib::Product& product);
    void showBuyLimit(const std::string& endDatetime);
};

}  // namespace Brevant::Scenes::Shop
