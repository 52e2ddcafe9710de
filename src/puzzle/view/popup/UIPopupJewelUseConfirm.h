#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirmView.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Puzzle {

// The question before jewels pay for an encore: how the free and the paid balances change. Its OK runs
// the caller's action after the frame has closed; its cancel closes only this confirmation. It spends
// nothing itself.
class UIPopupJewelUseConfirm : public UI::UIPopupBaseControllerYes {
public:
    using Action = std::function<void()>;

    static constexpr const char* TemplatePath = "Puzzle/Popup/UIPopupEncoreConfirmation";

    // The balances shown are the account's now; the two balance arguments are not read. None when the
    // template is missing or no popup layer takes its frame.
    static UIPopupJewelUseConfirm* Create(uint64_t needJewels, uint64_t hasFreeJewels, uint64_t hasCompensationJewels,
                                          Action onYesAct);

    void OnGoldHistoryButtonCliked();
    void OnTransactionTermsButtonClicked();

    UI::UIPopupFramePrefab* Frame() const { return frame_.Get(); }

    Engine::Ref<UIPopupJewelUseConfirmView> popUpView;

private:
    Engine::Ref<UI::UIPopupFramePrefab> frame_;
};

}  // namespace Brevant::Scenes::Puzzle
