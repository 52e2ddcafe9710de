#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Core::Scene {

// The title's contact chooser: a normal question or one about a refund, each by support mail.
class UIPopupTitleContactController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/UIPopupTitleContact";
    static constexpr const char* Title = "お問い合わせ";

    static UIPopupTitleContactController* Open();

    void OnClickNormalContact();
    void OnClickRepayment();

    Engine::Ref<Engine::TextWidget> textComment;
};

}  // namespace Brevant::Core::Scene
