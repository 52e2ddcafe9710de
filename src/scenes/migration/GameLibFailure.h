#pragma once

#include <cstdint>

namespace Brevant::Scenes::Migration {

// Hides the busy sign and lets the game's account-service error handler show the code's dialog, with
// nothing to run after it: the screen that asked stays as it is, so the player can try again.
void ShowGameLibFailure(std::int32_t code);

}  // namespace Brevant::Scenes::Migration
