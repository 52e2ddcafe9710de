#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"

namespace Brevant::Core::Scene {

// The refund form: the amount and the mail address typed twice.
class UIPopupRepaymentFormView : public Engine::Component {
public:
    // "¥12,800".
    static std::string Yen(std::int32_t amount);

    void SetSendMoney(std::int32_t sendMoney);
    std::string MailAdress1() const;
    std::string MailAdress2() const;

    Engine::Ref<Engine::TextWidget> textRepayment;
    Engine::Ref<Engine::TextField> inputMail;
    Engine::Ref<Engine::TextField> inputMail2;
};

}  // namespace Brevant::Core::Scene
