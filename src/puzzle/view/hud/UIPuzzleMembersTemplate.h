#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleView;

// The object template of the members' parts of the puzzle screen, laid over the heads-up display in its
// layout units: the small character in the lower left corner with its speech pictures (catalog texts on
// a bubble) and the two support members' icons above it, framed in their groups' colours, and the strip
// of support-skill badges under the mission panel, whose badges wait right of the screen until their
// skill shows.
class UIPuzzleMembersTemplate {
public:
    static constexpr const char* Path = "Puzzle/UIPuzzleMembers";
    // The speech pictures' texts, by message type.
    static constexpr const char* MessageLabels[] = {
        "PuzzleSdMessage_0001", "PuzzleSdMessage_0002", "PuzzleSdMessage_0003", "PuzzleSdMessage_0004",
        "PuzzleSdMessage_0005", "PuzzleSdMessage_0006", "PuzzleSdMessage_0007", "PuzzleSdMessage_0008"};
    // The lent member's mark on a badge.
    static constexpr const char* HelperLabel = "PuzzleSupport_0001";

    static std::shared_ptr<Engine::Template> Make();
    // The parts over the display `hud`, on its canvas, bound to the view; from the template at `Path`,
    // so that content may replace them as it may the display.
    static void Place(ScenePuzzleView& view, Engine::Transform* hud);
};

}  // namespace Brevant::Scenes::Puzzle
