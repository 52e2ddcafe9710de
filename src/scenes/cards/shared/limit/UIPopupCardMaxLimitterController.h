#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/shared/limit/CardLimitSteps.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterView.h"

namespace Brevant::UI {
class UIButton;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Cards {

// The card box expansion: plus and minus choose the steps to buy, Yes goes on to the confirmation with
// them, No closes without effect. onFinish is handed on to the confirmation, which calls it once the
// server has taken the purchase.
class UIPopupCardMaxLimitterController : public Engine::Component {
public:
    using OnFinish = std::function<void()>;

    static constexpr const char* TemplatePath = "Card/UIPopupCardMaxLimitter";
    static constexpr const char* TitleKey = "Card_0017";
    static constexpr const char* YesKey = "Card_0021";

    // None, with a warning, when the template, the popup layer or the box configuration is missing.
    static UIPopupCardMaxLimitterController* Create(OnFinish onFinish);

    void init(const CardLimitSteps& steps, OnFinish onFinish);
    void addJewelCount(std::int32_t direction);
    void OnClickAdd() { addJewelCount(1); }
    void OnClickMinus() { addJewelCount(-1); }
    void OnYes();

    const CardLimitSteps& Steps() const { return steps; }

    Engine::Ref<UIPopupCardMaxLimitterView> view;
    Engine::Ref<UI::UIButton> extendButton;

private:
    CardLimitSteps steps;
    OnFinish onFinish;
};

}  // namespace Brevant::Scenes::Cards
