/*
 * Turns Yes on at 8 characters and off again below that, so 8 two-byte letters pass while 7 do
 * not.
 */
#include "scenes/migration/CodeIssuingView.h"

#include "scenes/migration/CharacterCount.h"

namespace Brevant::Scenes::Migration {

void CodeIssuingView::OnValueChanged(const std::string& input) {
    if (inner) {
        inner->SetActiveButtonYesInteractable(CharacterCount(input) >= MinPasswordLength);
    }
}

}  // namespace Brevant::Scenes::Migration
