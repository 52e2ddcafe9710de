#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "services/refund/RefundMessages.h"

namespace Brevant::Core::Scene {

// The receipt of a registered refund application: the player's id, the receipt code, the amount and the
// address. Closing it closes every popup of the application with it.
class UIPopupRepaymentEndController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/UIPopupRepaymentEnd";
    static constexpr const char* Title = "受付完了";

    static UIPopupRepaymentEndController* Open(const Data::TypeMap::Refund::RefundRegistRes& res);

    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textID;
    Engine::Ref<Engine::TextWidget> textPass;
    Engine::Ref<Engine::TextWidget> textMoney;
    Engine::Ref<Engine::TextWidget> textAdress;
};

}  // namespace Brevant::Core::Scene
