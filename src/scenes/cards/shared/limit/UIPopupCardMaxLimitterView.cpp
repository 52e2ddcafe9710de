/*
 * Writes the numbers and button states of the card box expansion into its widgets. Each setter
 * turns its value into text or a flag and passes it to one of two helpers, which skip a widget
 * that is not set. Nothing is kept here between calls, so the caller has to set again whatever a
 * step has changed.
 */
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterView.h"

#include <string>

#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {
namespace {

using Extensions::LongExtension;

void show(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void enable(const Engine::Ref<UI::UIButton>& button, bool isEnable) {
    if (button) {
        button->SetInteractable(isEnable);
    }
}

}  // namespace

void UIPopupCardMaxLimitterView::SetUIComment(std::int32_t jewel, std::int32_t add) {
    // The localized string is the format, with jewel as {0} and add as {1}. A string "{0} for {1}"
    // with 50 and 5 would read "50 for 5", and a translation may place the two in either order.
    show(textComment, Solvane::CompositeFormat::Format(Localizer::LocalizeUtil::GetString(CommentKey), jewel, add));
}

void UIPopupCardMaxLimitterView::SetUICardMaxBefore(std::int32_t value) {
    show(textCardMaxBefore, LongExtension::ToCammaSeparated(static_cast<std::int64_t>(value)));
}

void UIPopupCardMaxLimitterView::SetUICardMaxAfter(std::int32_t value, std::int32_t /*haveMax*/) {
    show(textCardMaxAfter, LongExtension::ToCammaSeparated(static_cast<std::int64_t>(value)));
}

void UIPopupCardMaxLimitterView::SetUIHaveJewel(std::uint64_t value) {
    show(textHaveJewel, LongExtension::ToCammaSeparated(value));
}

void UIPopupCardMaxLimitterView::SetUINeedJewel(std::int32_t value) {
    show(textNeedJewel, LongExtension::ToCammaSeparated(static_cast<std::int64_t>(value)));
}

void UIPopupCardMaxLimitterView::SetPlusButtonEnabled(bool isEnable) {
    enable(buttonPlus, isEnable);
}

void UIPopupCardMaxLimitterView::SetMinusButtonEnabled(bool isEnable) {
    enable(buttonMinus, isEnable);
}

}  // namespace Brevant::Scenes::Cards
