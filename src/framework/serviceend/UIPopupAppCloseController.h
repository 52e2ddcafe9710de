#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/serviceend/UIPopupAppCloseView.h"

namespace Brevant::Core::Scene {

// The closing notice after the service has ended: the notice for a known player with the paid jewels a
// refund would cover, the support mail and the way into the refund application.
class UIPopupAppCloseController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/UIPopupAppClose";
    static constexpr const char* Title = "重要なお知らせ";
    // The refund period's end as the status document writes it.
    static std::optional<Solvane::DateTime> ParseTimeLimit(const std::string& text);

    // None, with a warning, when the contents are missing or cannot be framed.
    static UIPopupAppCloseController* Open();

    void OnClickContact();
    void OnClickRepayment();

    Engine::Ref<UIPopupAppCloseView> view;

private:
    void queryBalance(UIPopupAppCloseView::ClassData data);
};

}  // namespace Brevant::Core::Scene
