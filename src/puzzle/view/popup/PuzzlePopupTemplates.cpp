/*
 * Gathers the puzzle's popup templates into one list, taking the offer and its confirmation from
 * the same template class.
 */
#include "puzzle/view/popup/PuzzlePopupTemplates.h"

#include "puzzle/view/popup/UIPopupEncoreTemplate.h"
#include "puzzle/view/popup/UIPopupPauseTemplate.h"

namespace Brevant::Scenes::Puzzle {

std::vector<std::shared_ptr<Engine::Asset>> PuzzlePopupTemplates::Make() {
    return {UIPopupPauseTemplate::Make(), UIPopupEncoreTemplate::Make(), UIPopupEncoreTemplate::MakeConfirmation()};
}

}  // namespace Brevant::Scenes::Puzzle
