/*
 * Writes the paid and free jewel counts with comma separators, enabling each text when a count
 * arrives and skipping a text that is not set.
 */
#include "scenes/shop/ShopView.h"

#include "foundation/extensions/LongExtension.h"

namespace Brevant::UI {
namespace {

void showCount(const Engine::Ref<Engine::TextWidget>& text, std::uint64_t count) {
    if (!text) {
        return;
    }
    text->SetEnabled(true);
    text->SetText(Extensions::LongExtension::ToCammaSeparated(count));
}

}  // namespace

void ShopView::SetGoldCount(std::uint64_t charge, std::uint64_t free) {
    showCount(chargeText, charge);
    showCount(freeText, free);
}

}  // namespace Brevant::UI
