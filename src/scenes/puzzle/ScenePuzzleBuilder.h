#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace Engine {
class AssetPackage;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;
class ScenePuzzle;

// Builds the "ScenePuzzle" scene: the controller with its view, the heads-up display with the members'
// parts over it (the small character, its support icons and the support-skill strip), the block stopper,
// the card-skill readouts, the marks the light spheres fly to, the effects' layers, the camera and canvas
// the board is seen through, and the puzzle's popup contents where the popups look for them; then, once
// the scene's packages have opened, what they hold: the board effects' templates, the directions' object
// and the board, seen through the scene's camera and canvas.
class ScenePuzzleBuilder {
public:
    static void Build();

    // The effect package's templates by name, from the asset manager's cache once the package is open.
    using EffectTemplates = std::function<std::shared_ptr<Engine::Template>(const char* name)>;
    static Engine::Routine OpenEffectTemplates(std::shared_ptr<EffectTemplates> found);
    static void HandEffectTemplates(ScenePuzzle& scene, const EffectTemplates& load);
    static void PlaceDirection(ScenePuzzle& scene, const std::shared_ptr<Engine::AssetPackage>& package,
                               const std::string& file);
    // The board of the package under the scene, with the scene's balance table, view, canvas and camera;
    // none when the package holds no board.
    static BlockManagerWithTap* PlaceBoard(ScenePuzzle& scene, const Engine::AssetPackage& package);
};

}  // namespace Brevant::Scenes::Puzzle
