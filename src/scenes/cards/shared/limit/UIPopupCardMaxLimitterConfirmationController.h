#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationView.h"
#include "services/card/CardMessages.h"

namespace Brevant::Scenes::Cards {

// The last question before the card box grows: Yes sends the purchase, No closes without effect. The
// links open the purchase history and the transaction terms. A purchase the server took spends the
// jewels by the estimate, takes the server's count of bought slots, shows "Card_0023" and calls
// onFinish at once; an error only logs.
class UIPopupCardMaxLimitterConfirmationController : public Engine::Component {
public:
    using ClassData = UIPopupCardMaxLimitterConfirmationView::ClassData;
    using OnFinish = std::function<void()>;
    using CardLimitRes = Data::TypeMap::CardLimit::CardLimitRes;

    static constexpr const char* TemplatePath = "Card/UIPopupCardMaxLimitterConfirmation";
    static constexpr const char* DoneKey = "Card_0023";

    // None, with a warning, when the template or the popup layer is missing.
    static UIPopupCardMaxLimitterConfirmationController* Create(const ClassData& confirmData, OnFinish onFinish);

    void init(const ClassData& data, OnFinish finish);
    void OnClickYes();
    void OnGoldHistoryButtonCliked();
    void OnTransactionTermsButtonClicked();

    Engine::Ref<UIPopupCardMaxLimitterConfirmationView> view;

private:
    // The frame is gone by the time the answer comes, so the answer carries what it needs.
    static void doConnection(const ClassData& data, const OnFinish& onFinish);
    static void onConnectionSuccess(const ClassData& data, const OnFinish& onFinish,
                                    const std::optional<CardLimitRes>& res);

    ClassData confirmData;
    OnFinish onFinish;
};

}  // namespace Brevant::Scenes::Cards
