#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogRewardResultView.h"

namespace Brevant::UI {

// The result of a reward: a score line and the rewards, in a close-only frame that opens a moment after
// it is asked for.
class UIDialogRewardResult : public UIController<UITouchCheck::Context, UIDialogRewardResultView> {
public:
    static constexpr const char* PrefabPath = "Home/UIPopUpRewardResult";
    static constexpr float OpenWait = 0.1f;

    // None when the template cannot be used; onClosed runs after the frame's exit.
    static UIDialogRewardResult* Open(std::uint64_t score,
                                      const std::vector<UIDialogRewardResultView::ItemData>& itemListData,
                                      std::function<void()> onClosed);

    void init(std::uint64_t score, const std::vector<UIDialogRewardResultView::ItemData>& itemListData);

private:
    static Engine::Routine fitFrameAtEndOfFrame(Engine::Ref<UIDialogRewardResult> self);
};

}  // namespace Brevant::UI
