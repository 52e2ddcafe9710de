#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/serviceend/UIPopupRepaymentFormView.h"

namespace Brevant::Core::Scene {

// The refund form: the two addresses are compared on the device, then the server confirms the address,
// the player agrees to it and the application is registered.
class UIPopupRepaymentFormController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/UIPopupRepaymentForm";
    static constexpr const char* Title = "返金申請";
    static constexpr const char* MismatchMessage =
        "入力いただいた\nメールアドレスが異なるか、\nメールアドレスの形式に\n誤りがあります。\n再度入力してく"
        "ださい";
    static constexpr const char* ConfirmMessage = "以下のメールアドレスで申請します\nよろしいですか？\n";

    static UIPopupRepaymentFormController* Open(std::int32_t sendMoney);

    void OnClickRepayment();

    Engine::Ref<UIPopupRepaymentFormView> view;
    // The address the server confirmed, which the registration sends.
    std::string mailAddress;

private:
    void onConfirmed(const std::string& confirmedAddress);
    void regist();
};

}  // namespace Brevant::Core::Scene
