/*
 * Fills one member row of the bonus list and switches the marks on it. SetUI sets the icon, the
 * percent text and the helper mark, while SetActiveEventBonus picks the bonus kind; neither reads
 * what the other has set.
 */
#include "scenes/result/missions/UIMissionMusicBonusMemeberPrefab.h"

#include <string>

#include "scenes/result/missions/ShareText.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {

using UI::SetActiveIfPresent;

void UIMissionMusicBonusMemeberPrefab::SetUI(std::int32_t memberId, std::int32_t bonus, bool isHelper) {
    // The number is shown as it comes, as whole percent: a bonus of 25 reads "+25%".
    SetTextIfPresent(textBonus, Scenes::GameResult::ShareText::Fill("+{0}%", {std::to_string(bonus)}));
    if (memberIcon) {
        memberIcon->ReplaceTexture(TextureType::PuzzleChara, memberId);
    }
    SetActiveIfPresent(objHelper, isHelper);
}

void UIMissionMusicBonusMemeberPrefab::SetActiveEventBonus(bool isActive, bool isPickUp) {
    // Exactly one of the three conditions holds for any input: inactive picks objBonusMission
    // whatever isPickUp says, active picks objBonusEvent, and active with pick-up picks
    // objBonusEvent2.
    SetActiveIfPresent(objBonusMission, !isActive);
    SetActiveIfPresent(objBonusEvent, isActive && !isPickUp);
    SetActiveIfPresent(objBonusEvent2, isActive && isPickUp);
}

}  // namespace Brevant::UI::GameResult
