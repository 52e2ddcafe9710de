/*
 * Writes the notice's data into the widgets its template linked and skips those that are not set.
 * The limit text is replaced only when an end time is known.
 */
#include "framework/serviceend/UIPopupAppCloseView.h"

#include "foundation/extensions/IntExtension.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Scene {

void UIPopupAppCloseView::SetData(const ClassData& data) {
    if (textComment) {
        textComment->SetText(data.Comment);
    }
    if (textLimit && data.TimeLimit) {
        textLimit->SetText(
            Solvane::CompositeFormat::Format(LimitFormat, data.TimeLimit->ToString("yyyy年M月d日 H時m分")));
    }
    if (objIdBlock) {
        objIdBlock->SetActive(data.PlayerId != 0);
    }
    // Has to follow the SetActive call above; returning earlier would leave the block showing for
    // an id of 0.
    if (data.PlayerId == 0) {
        return;
    }
    if (textUserId) {
        textUserId->SetText(std::to_string(data.PlayerId));
    }
    if (textJewel) {
        textJewel->SetText(Extensions::IntExtension::ToCammaSeparated(data.ChargeJewel));
    }
}

}  // namespace Brevant::Core::Scene
