/*
 * Writes the jewel amounts into the popup's texts and hides the block of a kind the play would not
 * touch. Texts and blocks that are not set are skipped.
 */
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelView.h"

#include "player/User.h"

namespace Brevant::Scenes::Gacha::Popup {
namespace {

void show(const Engine::Ref<Engine::TextWidget>& text, std::uint64_t amount) {
    if (text) {
        text->SetText(App::ClientData::User::GoldStringFormat(amount));
    }
}

// With 300 before and 250 after the block is shown; with 120 and 120 it is hidden. The texts are
// written either way, so a block shown by a later update has current figures.
void block(const Engine::Ref<Engine::SceneObject>& root, const Engine::Ref<Engine::TextWidget>& before,
           const Engine::Ref<Engine::TextWidget>& after, std::uint64_t from, std::uint64_t to) {
    if (root) {
        root->SetActive(from != to);
    }
    show(before, from);
    show(after, to);
}

}  // namespace

void GachaPopUpBuyConfirmJewelView::SetNeed(std::uint64_t need) {
    // Kept as a number because the controller estimates the jewels left from it later.
    needJewel = need;
    show(textNeedValue, need);
}

void GachaPopUpBuyConfirmJewelView::SetJewels(std::uint64_t held, std::uint64_t paidBefore, std::uint64_t paidAfter,
                                              std::uint64_t freeBefore, std::uint64_t freeAfter) {
    show(textHoldValue, held);
    block(rootPaid, textBeforeJewelValue, textAfterJewelValue, paidBefore, paidAfter);
    block(rootFree, textBeforeFreeJewelValue, textAfterFreeJewelValue, freeBefore, freeAfter);
}

}  // namespace Brevant::Scenes::Gacha::Popup
