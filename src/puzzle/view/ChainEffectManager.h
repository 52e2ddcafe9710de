#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

// The pool of chain-level flares on the pieces. Until the puzzle presentation draws them it keeps what
// it was asked to play, and how often it was asked to follow the pieces, so the board's wiring shows.
// One per session: the pieces' class-wide flare callback reaches it.
class ChainEffectManager {
public:
    struct Flare {
        Engine::Transform* piece = nullptr;
        int32_t level = 0;
    };

    static ChainEffectManager& Instance();

    void Play(Engine::Transform* piece, int32_t level);
    // Moves every playing flare to its piece.
    void UpdatePosition() { ++positionUpdates_; }

    const std::vector<Flare>& Played() const { return played_; }
    int32_t PositionUpdates() const { return positionUpdates_; }

private:
    std::vector<Flare> played_;
    int32_t positionUpdates_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
