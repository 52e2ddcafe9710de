/*
 * Counts the characters of both inputs at each change and lets Yes be pressed while the code has
 * exactly 16 and the password at least 8; a code of 15 or 17 keeps it off.
 */
#include "scenes/migration/RequestMigrationView.h"

#include "scenes/migration/CharacterCount.h"

namespace Brevant::Scenes::Migration {

void RequestMigrationView::OnMigrationCodeChanged(const std::string& input) {
    migrationCodeLength = CharacterCount(input);
    updateYes();
}

void RequestMigrationView::OnPasswordChanged(const std::string& input) {
    passwordLength = CharacterCount(input);
    updateYes();
}

bool RequestMigrationView::InputComplete() const {
    return migrationCodeLength == RequireMigrationCodeLength && passwordLength >= MinPasswordLength;
}

void RequestMigrationView::updateYes() {
    if (inner) {
        inner->SetActiveButtonYesInteractable(InputComplete());
    }
}

}  // namespace Brevant::Scenes::Migration
