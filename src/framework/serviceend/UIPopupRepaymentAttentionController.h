#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Core::Scene {

// The first step of a refund application: the server's notes, the legal pages they refer to, and the
// way on to the form.
class UIPopupRepaymentAttentionController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/UIPopupRepaymentAttention";

    static UIPopupRepaymentAttentionController* Open(const std::string& message);

    void OnClickRepayment();
    void OnClickeTerms();
    void OnClickJewelTerm();
    void OnClickPrivacyPolicy();
    void OnClickLawInfo();

    Engine::Ref<Engine::TextWidget> textComment;
};

}  // namespace Brevant::Core::Scene
