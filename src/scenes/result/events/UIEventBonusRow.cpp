/*
 * Fills one bonus row from a member id and an optional effect.
 */
#include "scenes/result/events/UIEventBonusRow.h"

#include "foundation/text/CompositeFormat.h"
#include "scenes/result/PictureInto.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

void UIEventBonusRow::SetUI(std::int32_t memberMstId, const std::optional<EventEffect>& effect, bool isHelper) {
    PictureInto(imageIcon, UI::TextureType::PuzzleChara, memberMstId);
    if (textBonus) {
        textBonus->SetText(Solvane::CompositeFormat::Format("+{0}%", effect ? effect->effect : 0));
    }
    // A member without an effect shows "+0%" and the plain event mark. An effect of 15 that is
    // picked up shows "+15%" and the pick-up mark instead.
    const bool pickup = effect && effect->isPickup;
    SetActiveIfPresent(objEventMark, !pickup);
    SetActiveIfPresent(objPickupMark, pickup);
    SetActiveIfPresent(objHelperMark, isHelper);
}

}  // namespace Brevant::Scenes::GameResult
