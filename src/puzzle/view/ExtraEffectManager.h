#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class OneShotEffect;

// The overlays that stay on a piece while it keeps an attribute: the induced-explosion mark, the
// high-point mark and the different-member-link mark. Half the board's pieces of each kind the play
// uses are made up front; a play binds one to a piece, a stop frees it. It also keeps which marks are
// on which pieces and how often it was asked to follow them, so the board's wiring shows. One per
// session: the pieces' class-wide mark callbacks reach it.
class ExtraEffectManager {
public:
    // Flags: the marks a play's leader skill may put on pieces.
    enum class EEffectType : int32_t { None = 0, HighPoint = 1, Induced = 2, DiffConnexted = 4 };

    struct Mark {
        Engine::Transform* piece = nullptr;
        EEffectType type = EEffectType::None;
    };
    struct OneShotEffectContainer {
        OneShotEffect* effect = nullptr;
        // None while free.
        Engine::Ref<Engine::Transform> parent;
    };

    static ExtraEffectManager& Instance();
    ~ExtraEffectManager();

    // The marks this play uses.
    void SetEffectType(int32_t flags) { effectFlags_ = flags; }
    int32_t EffectType() const { return effectFlags_; }

    // Makes the overlays of the kinds in the mask.
    void Init(int32_t mask);
    void PlayHighPoint(Engine::Transform* piece);
    void PlayInducedExplode(Engine::Transform* piece);
    void PlayDiffConnected(Engine::Transform* piece);
    // A piece without an overlay of the kind is left alone; nothing is made.
    void StopHighPoint(Engine::Transform* piece);
    void StopInducedExplode(Engine::Transform* piece);
    void StopDiffConneced(Engine::Transform* piece);
    // The board's attribute changes, by kind.
    void Play(Engine::Transform* piece, EEffectType type);
    void Stop(Engine::Transform* piece, EEffectType type);
    // Moves every bound overlay to its piece.
    void UpdatePosition();
    // Destroys every overlay.
    void OnDestroy();

    const std::vector<Mark>& Playing() const { return playing_; }
    int32_t PositionUpdates() const { return positionUpdates_; }

    std::shared_ptr<const Engine::Template> inducedExplodeEffectPrefab;
    std::shared_ptr<const Engine::Template> highPointEffectPrefab;
    std::shared_ptr<const Engine::Template> diffConnectedEffectPrefab;
    Engine::Transform* effectRoot = nullptr;
    std::vector<OneShotEffectContainer> highPointEffectList;
    std::vector<OneShotEffectContainer> inducedExplodeEffectList;
    std::vector<OneShotEffectContainer> diffConnectedEffectList;

private:
    using List = std::vector<OneShotEffectContainer>;

    OneShotEffectContainer& create(List& list, const Engine::Template& prefab);
    void play(List& list, const std::shared_ptr<const Engine::Template>& prefab, Engine::Transform* piece);
    void stop(List& list, Engine::Transform* piece);

    std::vector<Mark> playing_;
    int32_t effectFlags_ = 0;
    int32_t positionUpdates_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
