#pragma once

namespace Brevant::App::PreGame {

// Builds the "ScenePreGame" scene: its controller over the mission field with its spot layout, the top
// UI, the team strip's block, the back button, and the view with its centre buttons, start menu, footer
// and cheering-boost button; and the pre-game's popup contents where the popups look for them.
class ScenePreGameBuilder {
public:
    static void Build();
    // How long the team stage takes to squeeze out, and again to come back, when the team changes.
    static constexpr float TeamSlideSeconds = 0.2f;
};

}  // namespace Brevant::App::PreGame
