/*
 * Picks which of a piece's pictures is shown and times its winks. ChangeFaceRandom counts frame
 * time up to a drawn wait and then starts a wink through ShowThen; UpdateFace counts the wink down
 * and brings the reserved face back, so both need the frame's time. A special picture holds off
 * face changes until Reset or SetFaces.
 */
#include "puzzle/stage/board/BlockFace.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/RandomGenerator.h"
#include "engine/core/Session.h"
#include "engine/render/ISpriteTarget.h"
#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Shared by the session's faces, so a seed repeats the same waits only if the pieces draw in the
// same order.
struct FaceChangeRandom {
    Engine::RandomGenerator generator{0};
};

Engine::RandomGenerator& faceChangeGenerator() {
    return Engine::Session::Current().Get<FaceChangeRandom>().generator;
}

// A wink lasts this long before the piece looks normal again.
constexpr float kWinkTime = 0.5f;

std::string faceName(BlockFace::FaceType type) {
    static constexpr std::array<const char*, 5> kNames{"Normal", "Face1", "Face2", "Face3", "Length"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void BlockFace::SeedFaceChanges(uint64_t seed) {
    faceChangeGenerator().Seed(seed);
}

void BlockFace::SetFaces(std::vector<std::shared_ptr<Engine::Sprite>> faces, ChangeTimes times) {
    faces_ = std::move(faces);
    times_ = times;
    ChangeCharaFace(FaceType::Face2);
    // Draws from `times_`, which must be set by now.
    drawInterval();
    counterFaceChange_ = 0.0f;
    isSpecial_ = false;
}

void BlockFace::SetSpecial(std::shared_ptr<Engine::Sprite> sprite) {
    if (renderer_) {
        renderer_->SetSprite(std::move(sprite));
    }
    isSpecial_ = true;
}

// Drops a pending change but leaves the picture on screen as it is.
void BlockFace::Reset() {
    isSpecial_ = false;
    changeFaceDuration_ = 0.0f;
    reservedFace_ = FaceType::Length;
}

void BlockFace::ChangeCharaFace(FaceType type) {
    if (isSpecial_ || faces_.empty()) {
        return;
    }
    // A lone picture stands for every face type.
    if (faces_.size() == 1) {
        show(0);
        return;
    }
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || static_cast<size_t>(index) >= faces_.size()) {
        Debug::Log(" has no faceType [" + faceName(type) + "]");
        return;
    }
    show(index);
}

// A later call replaces the pending face; with a duration of zero or less, `next` is never shown.
void BlockFace::ShowThen(FaceType now, float duration, FaceType next) {
    ChangeCharaFace(now);
    changeFaceDuration_ = duration;
    reservedFace_ = next;
}

void BlockFace::ChangeFaceRandom(float deltaTime) {
    counterFaceChange_ += deltaTime;
    if (counterFaceChange_ < faceChangeTime_) {
        return;
    }
    drawInterval();
    // The excess is dropped: 2.9 plus a frame of 0.2 passes a wait of 3.0, and counting restarts
    // at 0, not 0.1.
    counterFaceChange_ = 0.0f;
    if (!isSpecial_) {
        ShowThen(FaceType::Face1, kWinkTime, FaceType::Normal);
    }
}

void BlockFace::UpdateFace(float deltaTime) {
    if (changeFaceDuration_ <= 0.0f || reservedFace_ == FaceType::Length) {
        return;
    }
    // At 0.2 a frame, a wink of 0.5 goes 0.3, 0.1, -0.1 and ends on the third.
    changeFaceDuration_ -= deltaTime;
    if (changeFaceDuration_ <= 0.0f) {
        ChangeCharaFace(reservedFace_);
        reservedFace_ = FaceType::Length;
    }
}

void BlockFace::show(int32_t index) {
    shownIndex_ = index;
    if (renderer_) {
        renderer_->SetSprite(faces_[static_cast<size_t>(index)]);
    }
}

void BlockFace::drawInterval() {
    faceChangeTime_ = faceChangeGenerator().Float(times_.min, times_.max);
}

}  // namespace Brevant::Scenes::Puzzle
