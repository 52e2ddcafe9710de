#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class ParticleEmitter;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class EffectSkillPickUp;

// The chain-level flares on the pieces: one flare effect per piece of the board, made when the board
// starts, bound to a piece on its first flare and kept on it for the play. It also keeps what it was
// asked to play and how often it was asked to follow the pieces, so the board's wiring shows.
// One per session: the pieces' class-wide flare callback reaches it.
class ChainEffectManager {
public:
    struct Flare {
        Engine::Transform* piece = nullptr;
        int32_t level = 0;
    };
    // The two flares of one chain level, whose looks a piece's flare takes.
    struct FlareContainer {
        Engine::Ref<Engine::ParticleEmitter> flare1;
        Engine::Ref<Engine::ParticleEmitter> flare2;
    };
    struct SkillPickUpContainer {
        EffectSkillPickUp* effect = nullptr;
        // None while free.
        Engine::Ref<Engine::Transform> parent;
    };

    static ChainEffectManager& Instance();
    ~ChainEffectManager();

    // Makes one flare effect per piece the board can hold.
    void Start();
    void Play(Engine::Transform* piece, int32_t chainLevel);
    // Moves every bound flare to its piece.
    void UpdatePosition(float deltaTime);
    // Destroys every flare effect.
    void OnDestroy();

    const std::vector<Flare>& Played() const { return played_; }
    int32_t PositionUpdates() const { return positionUpdates_; }

    std::shared_ptr<const Engine::Template> pickUpEffectPrefab;
    Engine::Transform* effectRoot = nullptr;
    std::vector<FlareContainer> flareList;
    std::vector<SkillPickUpContainer> pickupSkillEffectList;

private:
    SkillPickUpContainer* find(Engine::Transform* piece);
    SkillPickUpContainer& create();

    std::vector<Flare> played_;
    int32_t positionUpdates_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
