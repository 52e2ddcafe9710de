#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

// The pool of the marks that follow pieces: the induced-explosion mark, the high-point mark and the
// different-member-link mark. Until the puzzle presentation draws them it keeps which marks are on which
// pieces and how often it was asked to follow them, so the board's wiring shows. One per session: the
// pieces' class-wide mark callbacks reach it.
class ExtraEffectManager {
public:
    // Flags: the marks a play's leader skill may put on pieces.
    enum class EEffectType : int32_t { None = 0, HighPoint = 1, Induced = 2, DiffConnexted = 4 };

    struct Mark {
        Engine::Transform* piece = nullptr;
        EEffectType type = EEffectType::None;
    };

    static ExtraEffectManager& Instance();

    // The marks this play uses.
    void SetEffectType(int32_t flags) { effectFlags_ = flags; }
    int32_t EffectType() const { return effectFlags_; }

    // A piece wears a mark of a type at most once.
    void Play(Engine::Transform* piece, EEffectType type);
    void Stop(Engine::Transform* piece, EEffectType type);
    // Moves every mark to its piece.
    void UpdatePosition() { ++positionUpdates_; }

    const std::vector<Mark>& Playing() const { return playing_; }
    int32_t PositionUpdates() const { return positionUpdates_; }

private:
    std::vector<Mark> playing_;
    int32_t effectFlags_ = 0;
    int32_t positionUpdates_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
