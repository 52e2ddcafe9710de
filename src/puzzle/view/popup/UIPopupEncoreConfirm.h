#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "puzzle/view/popup/UIPopupEncoreConfirmView.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirm.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Puzzle {

// The encore offer at time-up: extra play time for a ticket or, without one, for jewels, with the
// numbers that matter for the offer. Its yes checks that the price can be paid and asks once more before
// jewels go; it spends nothing itself, the stage's yes action does.
class UIPopupEncoreConfirm : public UI::UIPopupBaseControllerYes {
public:
    using EDispPattern = UIPopupEncoreConfirmView::EDispPattern;
    using Action = std::function<void()>;

    static constexpr const char* TemplatePath = "Puzzle/Popup/UIPopupEncore";
    static constexpr const char* TitleKey = "Puzzle_0008";
    static constexpr const char* LackNoticeKey = "AppClose_0001";

    // What the stage offers.
    struct Offer {
        EDispPattern pattern = EDispPattern::eNon;
        bool useJewels = false;
        uint64_t score = 0;
        uint64_t weeklyHighScore = 0;
        uint64_t price = 0;
        uint64_t freeJewels = 0;
        uint64_t paidJewels = 0;
        int32_t tickets = 0;
    };

    // Opens the offer. An offer that cannot be shown (no template, no popup layer) counts as declined:
    // onCancel runs and none is answered.
    static UIPopupEncoreConfirm* Create(EDispPattern pattern, bool isCoinUse, uint64_t gameScore,
                                        uint64_t weeklyHighScore, uint64_t needJewels, uint64_t freeJewels,
                                        uint64_t compensationJewels, int32_t hasTickets, Action onYes,
                                        Action onCancel);
    static UIPopupEncoreConfirm* Create(const Offer& offer, Action onYes, Action onCancel);
    static bool IsOpened();
    // The offer shown and not answered yet, or none.
    static UIPopupEncoreConfirm* Current();

    // The yes button: the lack notice, the ticket's yes, or the jewel-use confirmation.
    void OnBtnYes();
    // The player's yes, whole: the yes button and, when it asks, the jewel-use confirmation's OK.
    void OnYes();
    // The no button: closes the offer and declines it.
    void OnNo();

    bool IsJewelLack = false;
    const bool IsItemLack = false;
    const Offer& Shown() const { return offer_; }
    UI::UIPopupFramePrefab* Frame() const { return frame_.Get(); }
    UIPopupJewelUseConfirm* JewelUseConfirmation() const { return confirmation_.Get(); }

    Engine::Ref<UIPopupEncoreConfirmView> popUpView;

protected:
    void OnDestroy() override;

private:
    // The account's balances against the price, as the yes reads them.
    bool lacksJewels() const;
    void accept();
    void close();

    Action onYesAct;
    Action onCancelAct;
    Offer offer_;
    bool isJewelUse = false;
    bool answered_ = false;
    Engine::Ref<UI::UIPopupFramePrefab> frame_;
    Engine::Ref<UIPopupJewelUseConfirm> confirmation_;
};

}  // namespace Brevant::Scenes::Puzzle
