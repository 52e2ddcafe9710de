/*
 * Keeps at most one encore popup, inside the current session, and passes the player's choice to
 * the callbacks given to Create. Closing or replacing the popup destroys it, so a reference from
 * Create or a pointer from Current lasts only until then.
 */
#include "puzzle/view/UIPopupEncoreConfirm.h"

#include <optional>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct EncorePopupState {
    std::optional<UIPopupEncoreConfirm> shown;
};

EncorePopupState& state() {
    return Engine::Session::Current().Get<EncorePopupState>();
}

}  // namespace

UIPopupEncoreConfirm& UIPopupEncoreConfirm::Create(const Offer& offer, Answer yes, Answer no) {
    UIPopupEncoreConfirm& popup = state().shown.emplace();
    popup.offer_ = offer;
    popup.yes_ = std::move(yes);
    popup.no_ = std::move(no);
    return popup;
}

bool UIPopupEncoreConfirm::IsOpened() {
    return state().shown.has_value();
}

UIPopupEncoreConfirm* UIPopupEncoreConfirm::Current() {
    auto& shown = state().shown;
    return shown ? &*shown : nullptr;
}

bool UIPopupEncoreConfirm::IsLackOfJewels() const {
    // One ticket is enough whatever the price. Without tickets, 30 free and 10 paid jewels against
    // a price of 50 are a lack, since 40 < 50.
    return offer_.tickets <= 0 && offer_.freeJewels + offer_.paidJewels < static_cast<uint64_t>(offer_.price);
}

void UIPopupEncoreConfirm::OnYes() {
    // Both answers are kept here, so the buttons still work; each further press adds another
    // notice.
    if (IsLackOfJewels()) {
        notices_.emplace_back(LackNoticeKey);
        return;
    }
    // close() destroys this object, so the local copy keeps the callback alive and no member may
    // be used afterwards. Answering before closing would let close() remove a popup the answer had
    // just opened.
    Answer yes = std::move(yes_);
    close();
    Extensions::ActionExtension::SafeCall(yes);
}

void UIPopupEncoreConfirm::OnNo() {
    Answer no = std::move(no_);
    close();
    Extensions::ActionExtension::SafeCall(no);
}

// The answer is taken out first: it may open the next popup.
void UIPopupEncoreConfirm::close() {
    state().shown.reset();
}

}  // namespace Brevant::Scenes::Puzzle
