/*
 * Writes the price, the held total and both before-and-after pairs, and hides the row of a balance
 * that the price leaves as it was.
 */
#include "puzzle/view/popup/UIPopupJewelUseConfirmView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"

namespace Brevant::Scenes::Puzzle {
namespace {

void setJewelNumber(const Engine::Ref<Engine::TextWidget>& text, uint64_t value) {
    if (text) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(value));
    }
}

void setJewelRowShown(const Engine::Ref<Engine::SceneObject>& group, bool shown) {
    if (group) {
        group->SetActive(shown);
    }
}

}  // namespace

void UIPopupJewelUseConfirmView::Init(uint64_t price, uint64_t freeBefore, uint64_t freeAfter, uint64_t paidBefore,
                                      uint64_t paidAfter) {
    setJewelNumber(needJewels, price);
    // Tested before adding, so a total past the top stays at UINT64_MAX rather than wrapping.
    setJewelNumber(hasJewels, freeBefore > UINT64_MAX - paidBefore ? UINT64_MAX : freeBefore + paidBefore);
    setJewelNumber(beforeFreeJewels, freeBefore);
    setJewelNumber(afterFreeJewles, freeAfter);
    // Free going from 300 to 100 with paid staying at 500 shows the free row alone; if neither
    // changes, both are hidden.
    setJewelRowShown(rootFree, freeAfter != freeBefore);
    setJewelNumber(beforeCompensationJewels, paidBefore);
    setJewelNumber(afterCompensationJewels, paidAfter);
    setJewelRowShown(rootPaid, paidAfter != paidBefore);
}

}  // namespace Brevant::Scenes::Puzzle
