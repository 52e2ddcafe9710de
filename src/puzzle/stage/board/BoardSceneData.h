#pragma once

#include <string>

namespace Engine {
class AssetPackage;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// The board as the puzzle scene's data gives it, a package built into the application: the board node
// ("PuzzleBoard": the board, the node its pieces go under, the walls that hold them to the field and the
// HUD panels that swallow touches over it) and the three piece templates ("Block", "Bomb", "Macaron").
class BoardSceneData {
public:
    static constexpr const char* BoardTemplate = "PuzzleBoard";
    static constexpr const char* PieceTemplates[3] = {"Block", "Bomb", "Macaron"};

    // The board's and the piece's own fields, readable from templates, and the link lines' shader that
    // the data's line material names; before the package opens.
    static void RegisterComponents();
    // The board node under `parent` with its piece templates. A missing piece template is logged by name
    // and its kind is never made; without a board template there is no board.
    static BlockManagerWithTap* Instantiate(const Engine::AssetPackage& package, Engine::Transform* parent);
};

}  // namespace Brevant::Scenes::Puzzle
