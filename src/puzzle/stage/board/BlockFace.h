#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/defines/GameDefine.h"

namespace Engine {
class ISpriteTarget;
class Sprite;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The faces of one piece: the member's face sprites, the face shown on the piece's face renderer, a face
// reserved to follow the shown one, and the idle face changes at random intervals. The intervals come
// from a generator of the board's own, seeded with the board, so that other draws of the engine's shared
// random source do not move them and one seed gives the same faces each run.
class BlockFace {
public:
    using FaceType = Define::GameDefine::MemberFaceType;
    // The bounds of the random interval between idle face changes, in seconds.
    struct ChangeTimes {
        float min = 0.0f;
        float max = 0.0f;
    };

    // Restarts the face-change generator of the current session from the seed.
    static void SeedFaceChanges(uint64_t seed);

    // Where the shown face goes; none draws nothing and keeps the rest of the state.
    void SetRenderer(Engine::ISpriteTarget* renderer) { renderer_ = renderer; }
    // The member's face sprites, indexed by face type; shows Face2 and starts a new idle interval.
    void SetFaces(std::vector<std::shared_ptr<Engine::Sprite>> faces, ChangeTimes times);
    // A fixed sprite instead of faces: faces no longer change.
    void SetSpecial(std::shared_ptr<Engine::Sprite> sprite);
    bool IsSpecial() const { return isSpecial_; }
    // A fresh piece: faces may change again (the sprites stay until new ones are set).
    void Reset();

    // Shows the face now; ignored for special faces and while there are no faces. One sprite is shown
    // whatever the type; a type beyond the list is logged and the current sprite kept.
    void ChangeCharaFace(FaceType type);
    // Shows the face now and the next one after `duration` seconds.
    void ShowThen(FaceType now, float duration, FaceType next);
    // The idle clock of a normal piece: on each interval's end it winks (Face1 for 0.5 s, then Normal).
    void ChangeFaceRandom(float deltaTime);
    // Counts down a reserved face and shows it when its time is up.
    void UpdateFace(float deltaTime);

    // The sprite index shown last, or -1 before any.
    int32_t ShownIndex() const { return shownIndex_; }
    FaceType ReservedFace() const { return reservedFace_; }
    float FaceChangeTime() const { return faceChangeTime_; }

private:
    void show(int32_t index);
    void drawInterval();

    Engine::ISpriteTarget* renderer_ = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> faces_;
    ChangeTimes times_;
    bool isSpecial_ = false;
    int32_t shownIndex_ = -1;
    float counterFaceChange_ = 0.0f;
    float faceChangeTime_ = 0.0f;
    float changeFaceDuration_ = 0.0f;
    FaceType reservedFace_ = FaceType::Length;
};

}  // namespace Brevant::Scenes::Puzzle
