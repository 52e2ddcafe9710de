#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {

// The new cap shown after a break, over the screen and outside the popups: the level before and after,
// with the unlock's sound; its close runs onFinished and takes it away.
class UIPopupBreakLimitLevelResult : public UIController<UITouchCheck::Context, UIDialogView> {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UILevelCapOpen";
    // In front of the member panel and the popups it opens.
    static constexpr int Priority = 20;
    using Action = std::function<void()>;

    // None without the template.
    static UIPopupBreakLimitLevelResult* Create(const App::ClientData::Member& member, Action onFinished);

    void OnClose();

    Engine::Ref<Engine::TextWidget> textLevelBefore;
    Engine::Ref<Engine::TextWidget> textLevelAfter;

protected:
    void OnDestroy() override;

private:
    Action onFinished;
};

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
